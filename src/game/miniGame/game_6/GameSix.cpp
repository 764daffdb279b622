/*
 * Constructs one registration object for GameSix while the program's static objects are built.
 */
#include "game/miniGame/game_6/GameSix.h"

#include "game/define/Define.h"

namespace zorvik::game_6 {

namespace {
const zorvik::Define::ClassRegistration<GameSix> registration;
}  // namespace

}  // namespace zorvik::game_6
