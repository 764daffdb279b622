#include "game/miniGame/game_14/utils/Pool.h"

#include <engine/Library.h>

#include "game/define/Define.h"

namespace zorvik::game_14 {

namespace {
// The pool makes pillars by their qualified name, so the class table must know it from start-up on.
const zorvik::Define::Registration pillar(PILLAR_CLASS, [] { return engine::library().make(PILLAR_CLASS); });
}  // namespace

}  // namespace zorvik::game_14
