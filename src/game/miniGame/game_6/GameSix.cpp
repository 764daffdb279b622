#include "game/miniGame/game_6/GameSix.h"

#include "game/define/Define.h"

namespace zorvik::game_6 {

namespace {
const zorvik::Define::Registration registration(GameSix::CLASS_NAME, [] { return std::make_shared<GameSix>(); });
}  // namespace

}  // namespace zorvik::game_6
