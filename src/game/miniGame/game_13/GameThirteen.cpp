/*
 * Registers GameThirteen with Define through a constant built during static initialisation.
 */
#include "game/miniGame/game_13/GameThirteen.h"

#include "game/define/Define.h"

namespace zorvik::game_13 {

namespace {
const zorvik::Define::ClassRegistration<GameThirteen> registration;
}  // namespace

}  // namespace zorvik::game_13
