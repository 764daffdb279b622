/*
 * Lays out the tree grid once, then draws insect places from it and judges hops in grid steps;
 * places are compared exactly, so getThingPos() leaves out the chick's tree only if given that
 * tree's stored coordinates.
 */
#include "game/miniGame/game_7/model/GameModel.h"

#include <engine/Library.h>
#include <engine/Runtime.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvik::game_7 {

GameModel::GameModel() {
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
            treePosArr.push_back({TREE_X0 + TREE_DX * column, TREE_Y0 + TREE_DY * row});
}

std::vector<engine::Point> GameModel::getThingPos(engine::Point chickPos) const {
    std::vector<engine::Point> left;
    for (const auto& p : treePosArr)
        if (p.x != chickPos.x || p.y != chickPos.y) left.push_back(p);
    std::vector<engine::Point> out;
    for (int i = 0; i < thingCount && !left.empty(); ++i) {
        const int n = static_cast<int>(left.size());
        // With 11 places left, a draw of 0.5 gives floor(5.5) = 5; std::min keeps even a draw of 1
        // inside the list.
        const int index = std::min(n - 1, static_cast<int>(std::floor(engine::random() * n)));
        out.push_back(left[static_cast<size_t>(index)]);
        left.erase(left.begin() + index);
    }
    return out;
}

bool GameModel::canHop(engine::Point from, engine::Point to) {
    // Trees stand on a grid: the distance counted in whole steps of it.
    const long columns = std::lround((to.x - from.x) / TREE_DX);
    // From (370, 235) to (730, 430) is two columns and one row, so that hop is refused.
    const long rows = std::lround((to.y - from.y) / TREE_DY);
    return std::labs(columns) <= 1 && std::labs(rows) <= 1;
}

engine::MovieClipPtr GameModel::getThingMc() const {
    return engine::library().make(THING_PREFIX + std::to_string(level + 1));
}

}  // namespace zorvik::game_7
