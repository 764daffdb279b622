#include "game/miniGame/game_8/GameEight.h"

#include "game/define/Define.h"

namespace zorvik::game_8 {

namespace {
const zorvik::Define::Registration registration(GameEight::CLASS_NAME, [] { return std::make_shared<GameEight>(); });
}  // namespace

}  // namespace zorvik::game_8
