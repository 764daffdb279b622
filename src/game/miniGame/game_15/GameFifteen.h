#pragma once
// game_15's entry class, which the round runner holds: judging sums.
#include "game/miniGame/game_15/model/GameModel.h"
#include "game/miniGame/game_15/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_15 {

class GameFifteen : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_15.GameFifteen";
};

}  // namespace zorvik::game_15
