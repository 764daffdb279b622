#pragma once
// game_11's model: the pause flag the framework reads, kept for the whole run. The road itself
// (distance, obstacles, speeds, score) lives in the view, so every round starts from scratch.
#include "mini/MiniGameModel.h"

namespace zorvik::game_11 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {};

}  // namespace zorvik::game_11
