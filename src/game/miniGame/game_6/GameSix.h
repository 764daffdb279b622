#pragma once
// game_6's entry class, which the round runner holds: the egg conveyor, where the player presses the
// colour of the front egg to box it.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_6 {

class GameSix : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_6.GameSix";

    GameSix();
    // A fresh view for every round and replay, on the same model.
    void start() override;
};

}  // namespace zorvik::game_6
