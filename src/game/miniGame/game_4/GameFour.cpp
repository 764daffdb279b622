/*
 * Registers GameFour in the class table when this constant is constructed.
 */
#include "game/miniGame/game_4/GameFour.h"

#include "game/define/Define.h"

namespace zorvik::game_4 {

namespace {
const zorvik::Define::ClassRegistration<GameFour> registration;
}  // namespace

}  // namespace zorvik::game_4
