#pragma once
// game_7's entry class, which the round runner holds: a chick hops between trees to eat insects.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_7 {

class GameSeven : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_7.GameSeven";

    GameSeven();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_7
