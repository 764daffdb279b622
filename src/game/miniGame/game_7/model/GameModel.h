#pragma once
// game_7's model: the twelve tree places, the insect kind of the current wave and the pause flag,
// with the two rules that need no board: where a new wave's insects sit and which clip an insect of
// the current kind is. It lives for the whole run; every new view starts it again at the first kind.
#include <engine/Geometry.h>
#include <engine/MovieClip.h>

#include "mini/MiniGameModel.h"

#include <vector>

namespace zorvik::game_7 {

class GameModel : public GameModelOf<GameModel> {
public:
    // The trees stand in COLUMNS x ROWS, from (TREE_X0, TREE_Y0) at these steps.
    static constexpr int COLUMNS = 4, ROWS = 3;
    static constexpr double TREE_X0 = 370, TREE_DX = 180;
    static constexpr double TREE_Y0 = 235, TREE_DY = 195;
    // The insects: "com.game_7.thing_1" for kind 0 ... "thing_5" for kind 4.
    static constexpr const char* THING_PREFIX = "com.game_7.thing_";

    GameModel();

    // The tree places in rows from the top, left to right within a row.
    std::vector<engine::Point> treePosArr;
    // The number of insect kinds, and the insects of a wave.
    int totalLevel = 5;
    int thingCount = 3;

    // `thingCount` different tree places, each drawn uniformly among those not drawn yet, never the
    // tree at `chickPos` (the chick's spot).
    std::vector<engine::Point> getThingPos(engine::Point chickPos) const;
    // Whether the chick at `from` may hop to the tree at `to`: at most one column and one row away
    // (its own tree, the trees beside, above and below it, and the diagonal ones).
    static bool canHop(engine::Point from, engine::Point to);
    // A new insect clip of the kind `level`.
    engine::MovieClipPtr getThingMc() const;
    // The kind after `level`: the next one, and after the last the first again.
    int levelAfter(int level) const { return totalLevel > 0 ? (level + 1) % totalLevel : 0; }
};

}  // namespace zorvik::game_7
