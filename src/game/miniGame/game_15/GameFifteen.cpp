#include "game/miniGame/game_15/GameFifteen.h"

#include "game/define/Define.h"

namespace zorvik::game_15 {

namespace {
const zorvik::Define::Registration registration(GameFifteen::CLASS_NAME,
                                                [] { return std::make_shared<GameFifteen>(); });
}  // namespace

}  // namespace zorvik::game_15
