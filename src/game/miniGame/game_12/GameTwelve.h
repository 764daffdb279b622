#pragma once
// game_12's entry class, which the round runner holds: stacking a tower of bricks.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_12 {

class GameTwelve : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_12.GameTwelve";

    GameTwelve();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_12
