#pragma once
// game_10's own pool of bubbles: those caught or scrolled out are handed out again, in this and
// later rounds; nothing of another game's pool comes back here.
#include <engine/MovieClip.h>

#include "mini/Pool.h"

namespace zorvik::game_10 {

using Pool = zorvik::Pool<engine::MovieClip, struct Game10Package>;

}  // namespace zorvik::game_10
