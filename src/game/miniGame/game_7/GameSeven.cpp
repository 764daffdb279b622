/*
 * Registers GameSeven through a file-local constant constructed during static initialization.
 */
#include "game/miniGame/game_7/GameSeven.h"

#include "game/define/Define.h"

namespace zorvik::game_7 {

namespace {
const zorvik::Define::ClassRegistration<GameSeven> registration;
}  // namespace

}  // namespace zorvik::game_7
