#include "game/miniGame/game_14/GameFourteen.h"

#include "game/define/Define.h"

namespace zorvik::game_14 {

namespace {
const zorvik::Define::Registration registration(GameFourteen::CLASS_NAME,
                                                [] { return std::make_shared<GameFourteen>(); });
}  // namespace

}  // namespace zorvik::game_14
