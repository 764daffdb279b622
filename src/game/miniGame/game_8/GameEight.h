#pragma once
// game_8's entry class, which the round runner holds: balls thrown across the stage are caught with
// a tray slid by two held buttons (touch points: a finger on each).
#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_8 {

class GameEight : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_8.GameEight";
};

}  // namespace zorvik::game_8
