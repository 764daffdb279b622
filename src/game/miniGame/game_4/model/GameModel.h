#pragma once
// game_4's model: the pause flag and the look of the clouds made from now on. It lives for the
// whole run; every new view starts the look again at the first one.
#include <engine/MovieClip.h>

#include "mini/MiniGameModel.h"

namespace zorvik::game_4 {

class GameModel : public GameModelOf<GameModel> {
public:
    // The clouds: "com.game_4.tree_<look>_<1 whole | 2 broken>", looks 1 to LOOKS.
    static constexpr const char* TREE_PREFIX = "com.game_4.tree_";
    static constexpr int LOOKS = 5;
    static constexpr int WHOLE = 0, BROKEN = 1;

    // A new cloud clip of the look `level` (the first look again past the last) for `type` WHOLE or
    // BROKEN; none for any other type.
    engine::MovieClipPtr getTreeMc(int type) const;
};

}  // namespace zorvik::game_4
