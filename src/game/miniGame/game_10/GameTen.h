#pragma once
// game_10's entry class, which the round runner holds: jetting upward to catch bubbles.
#include "game/miniGame/game_10/model/GameModel.h"
#include "game/miniGame/game_10/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_10 {

class GameTen : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_10.GameTen";
};

}  // namespace zorvik::game_10
