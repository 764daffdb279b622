#include "game/miniGame/game_13/GameThirteen.h"

#include "game/define/Define.h"

namespace zorvik::game_13 {

namespace {
const zorvik::Define::Registration registration(GameThirteen::CLASS_NAME,
                                                [] { return std::make_shared<GameThirteen>(); });
}  // namespace

}  // namespace zorvik::game_13
