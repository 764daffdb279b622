#include "game/miniGame/game_6/GameSix.h"

#include "game/define/Define.h"
#include "game/miniGame/game_6/model/GameModel.h"
#include "game/miniGame/game_6/view/GameView.h"

namespace zorvik::game_6 {

namespace {
const zorvik::Define::Registration registration(GameSix::CLASS_NAME,
                                                [] { return std::make_shared<GameSix>(); });
}  // namespace

// The colour buttons take pointer presses: game_6 leaves the touch input mode as it finds it.
GameSix::GameSix() : AbstractMiniGame(GameModel::getInstancePtr()) {}

void GameSix::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_6
