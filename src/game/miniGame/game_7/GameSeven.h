#pragma once
// game_7's entry class, which the round runner holds: a chick hops between trees to eat insects.
#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"
#include "mini/MiniGame.h"

namespace zorvik::game_7 {

class GameSeven : public MiniGame<GameModel, GameView> {
public:
    // The class table's name for it (the game list's `source`).
    static constexpr const char* CLASS_NAME = "com.game.miniGame.game_7.GameSeven";
};

}  // namespace zorvik::game_7
