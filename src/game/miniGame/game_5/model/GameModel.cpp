/*
 * Draws the places of a set without repeats and judges whether a pressed number is the lowest one
 * left.
 */
#include "game/miniGame/game_5/model/GameModel.h"

#include <engine/Runtime.h>

#include <algorithm>
#include <cmath>

namespace zorvik::game_5 {

GameModel::GameModel() : chickPosArr(ConfigXml::getInstance().getInfo()) {}

std::vector<CirclePos> GameModel::getChickPos(int level) const {
    std::vector<CirclePos> left = chickPosArr;
    // Floored at 0 before the cast, because a negative sum would turn into a huge size_t.
    const size_t want = static_cast<size_t>(std::max(0, level + SET_BASE));
    std::vector<CirclePos> out;
    while (out.size() < want && !left.empty()) {
        const size_t n = left.size();
        // With four places left, a random value of 0.6 gives floor(2.4) = 2; the cap keeps the
        // index inside the list.
        const size_t i = std::min(n - 1, static_cast<size_t>(std::floor(engine::random() * static_cast<double>(n))));
        out.push_back(left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

bool GameModel::checkIsMin(const std::vector<int>& nums, int num) const {
    return std::none_of(nums.begin(), nums.end(), [num](int n) { return n < num; });
}

}  // namespace zorvik::game_5
