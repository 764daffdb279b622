#pragma once
// game_15's entry class, which the round runner holds: judging sums.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_15 {

class GameFifteen : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_15.GameFifteen";

    GameFifteen();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_15
