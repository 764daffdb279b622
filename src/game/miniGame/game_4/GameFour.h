#pragma once
// game_4's entry class, which the round runner holds: a chick hops up a lattice of clouds.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_4 {

class GameFour : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_4.GameFour";

    GameFour();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_4
