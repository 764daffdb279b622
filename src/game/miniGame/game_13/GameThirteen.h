#pragma once
// game_13's entry class, which the round runner holds: hammer throws at passing eggs.
#include "game/miniGame/game_13/model/GameModel.h"
#include "game/miniGame/game_13/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_13 {

class GameThirteen : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_13.GameThirteen";
};

}  // namespace zorvik::game_13
