#include "game/miniGame/game_1/GameOne.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_1/define/Define.h"
#include "game/miniGame/game_1/model/GameModel.h"
#include "game/miniGame/game_1/view/GameView.h"

namespace zorvik::game_1 {

namespace {
const zorvik::Define::Registration registration(GameOne::CLASS_NAME,
                                                [] { return std::make_shared<GameOne>(); });
}  // namespace

GameOne::GameOne() : AbstractMiniGame(GameModel::getInstancePtr()) {
    Define define;  // the shells, made by name
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameOne::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_1
