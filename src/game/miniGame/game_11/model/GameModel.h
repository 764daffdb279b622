#pragma once
// game_11's model: the pause flag the framework reads, kept for the whole run. The road itself
// (distance, obstacles, speeds, score) lives in the view, so every round starts from scratch.
#include "main/Singleton.h"
#include "mini/MiniGameModel.h"

namespace zorvik::game_11 {

class GameModel : public MiniGameModel, public Singleton<GameModel> {
public:
    GameModel() = default;
    // The runner's extra time, held by every game from game_8 on; game_11 does not read it.
    int add_time = 5000;
};

}  // namespace zorvik::game_11
