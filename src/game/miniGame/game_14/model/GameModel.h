#pragma once
// game_14's model: the pause flag the framework reads, kept for the whole run. The round itself
// (chick, pillars, clocks, score) lives in the view, so every round starts from scratch.
#include "mini/MiniGameModel.h"

namespace zorvik::game_14 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {};

}  // namespace zorvik::game_14
