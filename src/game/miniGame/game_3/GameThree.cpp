#include "game/miniGame/game_3/GameThree.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_3/model/GameModel.h"
#include "game/miniGame/game_3/view/GameView.h"

namespace zorvik::game_3 {

namespace {
const zorvik::Define::Registration registration(GameThree::CLASS_NAME,
                                                [] { return std::make_shared<GameThree>(); });
}  // namespace

GameThree::GameThree() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameThree::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_3
