#include "game/miniGame/game_8/GameEight.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"

namespace zorvik::game_8 {

namespace {
const zorvik::Define::Registration registration(GameEight::CLASS_NAME,
                                                [] { return std::make_shared<GameEight>(); });
}  // namespace

// The two tray buttons are held by two fingers at once: touch points.
GameEight::GameEight() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameEight::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_8
