/*
 * Constructing one static object enters GameFifteen in the class table; nothing here calls it.
 */
#include "game/miniGame/game_15/GameFifteen.h"

#include "game/define/Define.h"

namespace zorvik::game_15 {

namespace {
const zorvik::Define::ClassRegistration<GameFifteen> registration;
}  // namespace

}  // namespace zorvik::game_15
