#include "game/miniGame/game_13/GameThirteen.h"

#include <engine/Input.h>

#include "game/define/Define.h"
#include "game/miniGame/game_13/model/GameModel.h"
#include "game/miniGame/game_13/view/GameView.h"

namespace zorvik::game_13 {

namespace {
const zorvik::Define::Registration registration(GameThirteen::CLASS_NAME,
                                                [] { return std::make_shared<GameThirteen>(); });
}  // namespace

GameThirteen::GameThirteen() : AbstractMiniGame(GameModel::getInstancePtr()) {
    if (GameView::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
}

void GameThirteen::start() {
    _gameView = std::make_shared<GameView>();
    init();
}

}  // namespace zorvik::game_13
