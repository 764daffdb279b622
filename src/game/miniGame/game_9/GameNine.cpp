#include "game/miniGame/game_9/GameNine.h"

#include "game/define/Define.h"

namespace zorvik::game_9 {

namespace {
const zorvik::Define::Registration registration(GameNine::CLASS_NAME, [] { return std::make_shared<GameNine>(); });
}  // namespace

}  // namespace zorvik::game_9
