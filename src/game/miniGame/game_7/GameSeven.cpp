#include "game/miniGame/game_7/GameSeven.h"

#include "game/define/Define.h"

namespace zorvik::game_7 {

namespace {
const zorvik::Define::Registration registration(GameSeven::CLASS_NAME, [] { return std::make_shared<GameSeven>(); });
}  // namespace

}  // namespace zorvik::game_7
