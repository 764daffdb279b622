#pragma once
// game_2's entry class, which the round runner holds: a chick hops along a line of nests over the
// water, one or two nests at a time. The hop buttons take pointer presses: the platform's input
// mode stays as it is.
#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_2 {

class GameTwo : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_2.GameTwo";
};

}  // namespace zorvik::game_2
