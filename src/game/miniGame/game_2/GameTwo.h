#pragma once
// game_2's entry class, which the round runner holds: a chick hops along a line of nests over the
// water, one or two nests at a time.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_2 {

class GameTwo : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_2.GameTwo";

    GameTwo();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_2
