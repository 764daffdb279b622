#include "game/miniGame/game_4/GameFour.h"

#include "game/define/Define.h"

namespace zorvik::game_4 {

namespace {
const zorvik::Define::Registration registration(GameFour::CLASS_NAME, [] { return std::make_shared<GameFour>(); });
}  // namespace

}  // namespace zorvik::game_4
