#include "game/miniGame/game_11/GameEleven.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_11/model/GameModel.h"
#include "game/miniGame/game_11/view/GameView.h"

namespace zorvik::game_11 {

namespace {
const zorvik::Define::Registration registration(GameEleven::CLASS_NAME,
                                                [] { return std::make_shared<GameEleven>(); });
}  // namespace

GameEleven::GameEleven() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameEleven::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_11
