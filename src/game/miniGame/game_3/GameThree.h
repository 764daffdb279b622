#pragma once
// game_3's entry class, which the round runner holds: flip the chicks of a grid to one colour.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_3 {

class GameThree : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_3.GameThree";

    GameThree();
    // A fresh view for every round and replay, on the same model.
    void start() override;
};

}  // namespace zorvik::game_3
