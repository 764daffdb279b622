#pragma once
// game_14's entry class, which the round runner holds: flapping through gaps between pillars.
#include "game/miniGame/game_14/model/GameModel.h"
#include "game/miniGame/game_14/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_14 {

class GameFourteen : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_14.GameFourteen";
};

}  // namespace zorvik::game_14
