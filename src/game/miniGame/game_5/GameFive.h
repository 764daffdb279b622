#pragma once
// game_5's entry class, which the round runner holds: press the numbers in ascending order.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_5 {

class GameFive : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_5.GameFive";

    GameFive();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_5
