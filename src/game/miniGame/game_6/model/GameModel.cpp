/*
 * Picks the colour of the next egg at random and builds the name of its clip.
 */
#include "game/miniGame/game_6/model/GameModel.h"

#include <engine/Runtime.h>

#include <algorithm>
#include <cmath>

namespace zorvik::game_6 {

const std::vector<int>& GameModel::types() {
    static const std::vector<int> all{1, 2, 3, 4, 5};
    return all;
}

int GameModel::getNextType(int previous) const {
    std::vector<int> choices;
    for (int t : types())
        if (t != previous) choices.push_back(t);
    // With previous 3 the choices are 1, 2, 4 and 5, and a random value of 0.5 gives index 2,
    // colour 4.
    const int n = static_cast<int>(choices.size());
    const int index = std::min(n - 1, static_cast<int>(std::floor(engine::random() * n)));
    return choices[index];
}

std::string GameModel::getFruitClazz(int type) const {
    if (type < 1 || type > TYPE_COUNT) return {};
    return FRUIT_PREFIX + std::to_string(type);
}

}  // namespace zorvik::game_6
