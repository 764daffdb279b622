#include "game/miniGame/game_12/GameTwelve.h"

#include "game/define/Define.h"

namespace zorvik::game_12 {

namespace {
const zorvik::Define::Registration registration(GameTwelve::CLASS_NAME, [] { return std::make_shared<GameTwelve>(); });
}  // namespace

}  // namespace zorvik::game_12
