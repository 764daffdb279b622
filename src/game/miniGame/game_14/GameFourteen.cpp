/*
 * Registers GameFourteen in the class table through a static object's construction at start-up.
 */
#include "game/miniGame/game_14/GameFourteen.h"

#include "game/define/Define.h"

namespace zorvik::game_14 {

namespace {
const zorvik::Define::ClassRegistration<GameFourteen> registration;
}  // namespace

}  // namespace zorvik::game_14
