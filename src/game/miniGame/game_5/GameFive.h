#pragma once
// game_5's entry class, which the round runner holds: press the numbers in ascending order.
#include "game/miniGame/game_5/model/GameModel.h"
#include "game/miniGame/game_5/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_5 {

class GameFive : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_5.GameFive";
};

}  // namespace zorvik::game_5
