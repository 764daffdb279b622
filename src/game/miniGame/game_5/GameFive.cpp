#include "game/miniGame/game_5/GameFive.h"

#include "game/define/Define.h"
#include "game/miniGame/game_5/model/GameModel.h"
#include "game/miniGame/game_5/view/GameView.h"

namespace zorvik::game_5 {

namespace {
const zorvik::Define::Registration registration(GameFive::CLASS_NAME,
                                                [] { return std::make_shared<GameFive>(); });
}  // namespace

// The circles take pointer presses: game_5 leaves the platform's touch input as it is.
GameFive::GameFive() : AbstractMiniGame(GameModel::getInstancePtr()) {}

void GameFive::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_5
