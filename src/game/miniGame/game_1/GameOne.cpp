#include "game/miniGame/game_1/GameOne.h"

#include "game/define/Define.h"
#include "game/miniGame/game_1/define/Define.h"

namespace zorvik::game_1 {

namespace {
const zorvik::Define::ClassRegistration<GameOne> registration;
}  // namespace

GameOne::GameOne() {
    Define define;  // the shells, made by name
}

}  // namespace zorvik::game_1
