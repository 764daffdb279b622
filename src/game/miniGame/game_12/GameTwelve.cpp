#include "game/miniGame/game_12/GameTwelve.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_12/model/GameModel.h"
#include "game/miniGame/game_12/view/GameView.h"

namespace zorvik::game_12 {

namespace {
const zorvik::Define::Registration registration(GameTwelve::CLASS_NAME,
                                                [] { return std::make_shared<GameTwelve>(); });
}  // namespace

GameTwelve::GameTwelve() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameTwelve::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_12
