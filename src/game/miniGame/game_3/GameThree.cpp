/*
 * Constructing the namespace-scope constant registers GameThree during static initialisation.
 */
#include "game/miniGame/game_3/GameThree.h"

#include "game/define/Define.h"

namespace zorvik::game_3 {

namespace {
const zorvik::Define::ClassRegistration<GameThree> registration;
}  // namespace

}  // namespace zorvik::game_3
