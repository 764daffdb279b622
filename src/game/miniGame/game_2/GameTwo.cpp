#include "game/miniGame/game_2/GameTwo.h"

#include "game/define/Define.h"
#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"

namespace zorvik::game_2 {

namespace {
const zorvik::Define::Registration registration(GameTwo::CLASS_NAME, [] { return std::make_shared<GameTwo>(); });
}  // namespace

// The hop buttons take pointer presses: the platform's input mode stays as it is.
GameTwo::GameTwo() : AbstractMiniGame(GameModel::getInstancePtr()) {}

void GameTwo::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_2
