#include "game/miniGame/game_4/GameFour.h"

#include "game/define/Define.h"
#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/view/GameView.h"

namespace zorvik::game_4 {

namespace {
const zorvik::Define::Registration registration(GameFour::CLASS_NAME, [] { return std::make_shared<GameFour>(); });
}  // namespace

// The hop buttons take pointer presses: the platform's input mode stays as it is.
GameFour::GameFour() : AbstractMiniGame(GameModel::getInstancePtr()) {}

void GameFour::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_4
