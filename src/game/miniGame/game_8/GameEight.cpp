/*
 * Registers GameEight through a file-local constant constructed during static initialization.
 */
#include "game/miniGame/game_8/GameEight.h"

#include "game/define/Define.h"

namespace zorvik::game_8 {

namespace {
const zorvik::Define::ClassRegistration<GameEight> registration;
}  // namespace

}  // namespace zorvik::game_8
