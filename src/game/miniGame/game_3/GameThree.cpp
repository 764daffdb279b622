#include "game/miniGame/game_3/GameThree.h"

#include "game/define/Define.h"

namespace zorvik::game_3 {

namespace {
const zorvik::Define::Registration registration(GameThree::CLASS_NAME, [] { return std::make_shared<GameThree>(); });
}  // namespace

}  // namespace zorvik::game_3
