#pragma once
// game_6's model: the pause flag, the five egg colours and the egg clip of each. It lives for the
// whole run and holds no round state.
#include "mini/MiniGameModel.h"

#include <string>
#include <vector>

namespace zorvik::game_6 {

class GameModel : public GameModelOf<GameModel> {
public:
    static constexpr int TYPE_COUNT = 5;
    static constexpr const char* FRUIT_PREFIX = "com.game_6.fruit_";

    // The egg colours, 1 to 5.
    static const std::vector<int>& types();
    // A colour drawn evenly from the five but `previous` (from all five when `previous` is none of
    // them, as for the first egg of a belt), so neighbouring eggs never match.
    int getNextType(int previous) const;
    // The egg clip of a colour, "com.game_6.fruit_1" .. "com.game_6.fruit_5"; empty for any other.
    std::string getFruitClazz(int type) const;
};

}  // namespace zorvik::game_6
