/*
 * Constructs one registration object for GameFive while the program's static objects are built.
 */
#include "game/miniGame/game_5/GameFive.h"

#include "game/define/Define.h"

namespace zorvik::game_5 {

namespace {
const zorvik::Define::ClassRegistration<GameFive> registration;
}  // namespace

}  // namespace zorvik::game_5
