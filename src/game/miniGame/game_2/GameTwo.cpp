/*
 * Constructing the namespace-scope constant registers GameTwo during static initialisation.
 */
#include "game/miniGame/game_2/GameTwo.h"

#include "game/define/Define.h"

namespace zorvik::game_2 {

namespace {
const zorvik::Define::ClassRegistration<GameTwo> registration;
}  // namespace

}  // namespace zorvik::game_2
