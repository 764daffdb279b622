#pragma once
// game_14's own pool of pillars: pillars that scrolled out to the left wait here for the next pair,
// in this round or a later one. No other game's pool ever hands them out.
#include <engine/MovieClip.h>

#include "mini/Pool.h"

namespace zorvik::game_14 {

struct Game14Package;
using Pool = zorvik::Pool<engine::MovieClip, Game14Package>;

// The class the pool makes a pillar from when it is empty (entered in the class table).
inline constexpr const char* PILLAR_CLASS = "com.game_14.pillarMc";

}  // namespace zorvik::game_14
