#pragma once
// game_9's entry class, which the round runner holds: the two-player chick duel.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_9 {

class GameNine : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_9.GameNine";

    // Switches the platform to touch points: two fingers press the two chicks at once.
    GameNine();
    // A fresh view, and a fresh countdown, for every match and replay.
    void start() override;
};

}  // namespace zorvik::game_9
