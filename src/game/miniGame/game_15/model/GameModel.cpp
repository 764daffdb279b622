#include "game/miniGame/game_15/model/GameModel.h"

#include <engine/Runtime.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zorvik::game_15 {

int GameModel::getNum(int lo, int hi) const {
    if (hi < lo) std::swap(lo, hi);
    const int n = static_cast<int>(std::floor(engine::random() * (hi + 1 - lo)));
    // A random source that ever gave 1 itself would step past hi.
    return lo + std::min(n, hi - lo);
}

int GameModel::getRandNotCotainNum(int leaveOut, int lo, int hi) const {
    if (hi < lo) std::swap(lo, hi);
    const bool inside = leaveOut >= lo && leaveOut <= hi;
    const int count = hi - lo + 1 - (inside ? 1 : 0);
    if (count <= 0)
        throw std::invalid_argument("no number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                                    " other than " + std::to_string(leaveOut));
    // Draw among the numbers left, then step over the one left out.
    int n = lo + std::min(static_cast<int>(std::floor(engine::random() * count)), count - 1);
    if (inside && n >= leaveOut) ++n;
    return n;
}

}  // namespace zorvik::game_15
