#pragma once
// game_3's entry class, which the round runner holds: flip the chicks of a grid to one colour.
#include "game/miniGame/game_3/model/GameModel.h"
#include "game/miniGame/game_3/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_3 {

class GameThree : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_3.GameThree";
};

}  // namespace zorvik::game_3
