#include "game/miniGame/game_5/GameFive.h"

#include "game/define/Define.h"

namespace zorvik::game_5 {

namespace {
const zorvik::Define::Registration registration(GameFive::CLASS_NAME, [] { return std::make_shared<GameFive>(); });
}  // namespace

}  // namespace zorvik::game_5
