#pragma once
// game_1's entry class, which the round runner holds: pop the chicks.
#include "game/miniGame/game_1/model/GameModel.h"
#include "game/miniGame/game_1/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_1 {

class GameOne : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_1.GameOne";

    GameOne();
};

}  // namespace zorvik::game_1
