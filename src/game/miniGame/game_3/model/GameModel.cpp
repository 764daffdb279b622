/*
 * The grids are loaded once in the constructor; the remaining functions are static rules that keep
 * no state.
 */
#include "game/miniGame/game_3/model/GameModel.h"

#include <engine/Runtime.h>

#include "game/miniGame/game_3/model/xml/ConfigXml.h"

#include <algorithm>
#include <cmath>

namespace zorvik::game_3 {

GameModel::GameModel() : chickPosArr(ConfigXml::getInstance().getInfo()) {}

std::array<int, 2> GameModel::getChickColor() {
    auto pick = [](int n) { return std::min(n - 1, static_cast<int>(std::floor(engine::random() * n))); };
    const int a = pick(COLOR_COUNT);
    int b = pick(COLOR_COUNT - 1);
    // With A = 1, draws 0, 1 and 2 become colours 0, 2 and 3.
    if (b >= a) ++b;  // the three colours other than A, in order
    return {a, b};
}

bool GameModel::checkAllSame(const std::vector<engine::MovieClipPtr>& chicks) {
    // An empty list or a single chick has no pair to compare and counts as one colour.
    for (size_t i = 0; i + 1 < chicks.size(); ++i) {
        if (!chicks[i] || !chicks[i + 1]) return false;
        if (chicks[i]->get<int>("color") != chicks[i + 1]->get<int>("color")) return false;
    }
    return true;
}

int GameModel::levelAfter(int level, int total) {
    if (total <= 0) return 0;
    const int next = level + 1;
    if (next < total) return next;
    // With 5 grids the last one, index 4, repeats.
    return std::min(REPEAT_FROM, total - 1);
}

}  // namespace zorvik::game_3
