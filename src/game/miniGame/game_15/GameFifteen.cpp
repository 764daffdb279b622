#include "game/miniGame/game_15/GameFifteen.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_15/model/GameModel.h"
#include "game/miniGame/game_15/view/GameView.h"

namespace zorvik::game_15 {

namespace {
const zorvik::Define::Registration registration(GameFifteen::CLASS_NAME,
                                                [] { return std::make_shared<GameFifteen>(); });
}  // namespace

GameFifteen::GameFifteen() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameFifteen::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_15
