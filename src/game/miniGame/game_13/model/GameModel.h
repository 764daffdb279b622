#pragma once
// game_13's model: the pause flag the framework reads, kept for the whole run. The round itself
// (belt, items, hammer, score) lives in the view, so every round starts from scratch.
#include "mini/MiniGameModel.h"

namespace zorvik::game_13 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {};

}  // namespace zorvik::game_13
