/*
 * Registers GameTwelve with Define through a constant built during static initialisation.
 */
#include "game/miniGame/game_12/GameTwelve.h"

#include "game/define/Define.h"

namespace zorvik::game_12 {

namespace {
const zorvik::Define::ClassRegistration<GameTwelve> registration;
}  // namespace

}  // namespace zorvik::game_12
