#pragma once
// game_4's entry class, which the round runner holds: a chick hops up a lattice of clouds. The hop
// buttons take pointer presses, so the platform's input mode stays as it is.
#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_4 {

class GameFour : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_4.GameFour";
};

}  // namespace zorvik::game_4
