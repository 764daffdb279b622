#pragma once
// game_5's model: the size step of the sets, the look of the circles, the pause flag, and the
// places circles may stand (read once from the position list). It lives for the whole run; every
// new view starts it again at the smallest sets in the first look.
#include "game/miniGame/game_5/model/xml/ConfigXml.h"
#include "mini/MiniGameModel.h"

#include <vector>

namespace zorvik::game_5 {

class GameModel : public GameModelOf<GameModel> {
public:
    // A set holds `level` + SET_BASE circles.
    static constexpr int SET_BASE = 3;

    GameModel();

    // The look of new circles: the frame of the circle clip, 1 to totalType.
    int currentType = 1;
    int totalType = 5;
    std::vector<CirclePos> chickPosArr;

    // `level` + SET_BASE different places, each drawn uniformly from those not drawn yet, in the
    // order drawn (all of them when the list holds fewer).
    std::vector<CirclePos> getChickPos(int level) const;
    // True when no number of `nums` is smaller than `num`.
    bool checkIsMin(const std::vector<int>& nums, int num) const;
    // The highest level the places allow: every place taken.
    int maxLevel() const { return static_cast<int>(chickPosArr.size()) - SET_BASE; }
};

}  // namespace zorvik::game_5
