#include "game/miniGame/game_9/GameNine.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_9/model/GameModel.h"
#include "game/miniGame/game_9/view/GameView.h"

namespace zorvik::game_9 {

namespace {
const zorvik::Define::Registration registration(GameNine::CLASS_NAME, [] { return std::make_shared<GameNine>(); });
}  // namespace

GameNine::GameNine() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameNine::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_9
