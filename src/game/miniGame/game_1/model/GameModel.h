#pragma once
// game_1's model: the index of the layout on the board and the pause flag. It lives for the whole
// run; every new view starts it again at the first layout.
#include "main/Singleton.h"
#include "mini/MiniGameModel.h"

namespace zorvik::game_1 {

class GameModel : public MiniGameModel, public Singleton<GameModel> {
public:
    GameModel() = default;
};

}  // namespace zorvik::game_1
