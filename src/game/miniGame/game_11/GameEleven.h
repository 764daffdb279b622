#pragma once
// game_11's entry class, which the round runner holds: three-lane skateboard dodging.
#include "game/miniGame/game_11/model/GameModel.h"
#include "game/miniGame/game_11/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_11 {

class GameEleven : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_11.GameEleven";
};

}  // namespace zorvik::game_11
