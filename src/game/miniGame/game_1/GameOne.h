#pragma once
// game_1's entry class, which the round runner holds: pop the chicks.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_1 {

class GameOne : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_1.GameOne";

    GameOne();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_1
