#pragma once
// game_9's entry class, which the round runner holds: the two-player chick duel. It switches the
// platform to touch points, so two fingers press the two chicks at once, and every match or replay
// gets a fresh view with a fresh countdown.
#include "game/miniGame/game_9/model/GameModel.h"
#include "game/miniGame/game_9/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_9 {

class GameNine : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_9.GameNine";
};

}  // namespace zorvik::game_9
