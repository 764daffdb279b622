#pragma once
// game_8's entry class, which the round runner holds: balls thrown across the stage are caught with
// a tray slid by two held buttons.
#include "mini/AbstractMiniGame.h"

namespace zorvik::game_8 {

class GameEight : public AbstractMiniGame {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_8.GameEight";

    GameEight();
    // A fresh view for every round and replay.
    void start() override;
};

}  // namespace zorvik::game_8
