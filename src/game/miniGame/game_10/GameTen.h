#pragma once
// game_10's entry class, which the round runner holds: jetting upward to catch bubbles.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_10 {

class GameTen : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_10.GameTen";

    GameTen();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_10
