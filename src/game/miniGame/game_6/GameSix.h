#pragma once
// game_6's entry class, which the round runner holds: the egg conveyor, where the player presses the
// colour of the front egg to box it.
#include "game/miniGame/game_6/model/GameModel.h"
#include "game/miniGame/game_6/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_6 {

class GameSix : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_6.GameSix";
};

}  // namespace zorvik::game_6
