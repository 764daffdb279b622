#pragma once
// game_11's pool of road segments: plain containers that keep their two lane dividers, handed out
// again in this round and the next ones of game_11 only.
#include <engine/Sprite.h>

#include "mini/Pool.h"

namespace zorvik::game_11 {

using Pool = zorvik::Pool<engine::Sprite, struct Game11Package>;

}  // namespace zorvik::game_11
