#include "game/miniGame/game_2/GameTwo.h"

#include "game/define/Define.h"

namespace zorvik::game_2 {

namespace {
const zorvik::Define::Registration registration(GameTwo::CLASS_NAME, [] { return std::make_shared<GameTwo>(); });
}  // namespace

}  // namespace zorvik::game_2
