#pragma once
// game_1's model: the index of the layout on the board and the pause flag. It lives for the whole
// run; every new view starts it again at the first layout.
#include "mini/MiniGameModel.h"

namespace zorvik::game_1 {

class GameModel : public GameModelOf<GameModel> {};

}  // namespace zorvik::game_1
