#pragma once
// game_12's model: the pause flag the view pattern reads, kept for the whole run, and the order by x
// in which a dropped row's landing bricks are read (the leftmost and rightmost set the next landing
// region). The tower itself lives in the view, so every round starts from the base row.
#include <engine/DisplayObject.h>

#include "mini/MiniGameModel.h"

namespace zorvik::game_12 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {
public:
    // 1 when a stands further right than b, -1 when further left, 0 when level.
    static int compareFunction(const engine::DisplayObject& a, const engine::DisplayObject& b);
};

}  // namespace zorvik::game_12
