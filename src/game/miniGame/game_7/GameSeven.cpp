#include "game/miniGame/game_7/GameSeven.h"

#include "game/define/Define.h"
#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"

namespace zorvik::game_7 {

namespace {
const zorvik::Define::Registration registration(GameSeven::CLASS_NAME,
                                                [] { return std::make_shared<GameSeven>(); });
}  // namespace

// The trees take pointer presses: the platform's input mode stays as it is.
GameSeven::GameSeven() : AbstractMiniGame(GameModel::getInstancePtr()) {}

void GameSeven::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_7
