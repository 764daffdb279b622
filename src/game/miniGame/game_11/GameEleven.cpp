#include "game/miniGame/game_11/GameEleven.h"

#include "game/define/Define.h"

namespace zorvik::game_11 {

namespace {
const zorvik::Define::Registration registration(GameEleven::CLASS_NAME, [] { return std::make_shared<GameEleven>(); });
}  // namespace

}  // namespace zorvik::game_11
