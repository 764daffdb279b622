#pragma once
// game_12's entry class, which the round runner holds: stacking a tower of bricks.
#include "game/miniGame/game_12/model/GameModel.h"
#include "game/miniGame/game_12/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_12 {

class GameTwelve : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_12.GameTwelve";
};

}  // namespace zorvik::game_12
