/*
 * Enters GameEleven in the class table during static initialisation.
 */
#include "game/miniGame/game_11/GameEleven.h"

#include "game/define/Define.h"

namespace zorvik::game_11 {

namespace {
// Nothing reads this object; constructing it does the work.
const zorvik::Define::ClassRegistration<GameEleven> registration;
}  // namespace

}  // namespace zorvik::game_11
