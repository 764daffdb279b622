#pragma once
// game_11's entry class, which the round runner holds: three-lane skateboard dodging.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_11 {

class GameEleven : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_11.GameEleven";

    GameEleven();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_11
