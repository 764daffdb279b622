#pragma once
// game_13's entry class, which the round runner holds: hammer throws at passing eggs.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_13 {

class GameThirteen : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_13.GameThirteen";

    GameThirteen();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_13
