/*
 * Registers GameNine through a namespace-scope constant, constructed during static initialisation.
 */
#include "game/miniGame/game_9/GameNine.h"

#include "game/define/Define.h"

namespace zorvik::game_9 {

namespace {
const zorvik::Define::ClassRegistration<GameNine> registration;
}  // namespace

}  // namespace zorvik::game_9
