#pragma once
// A player's eye on game_4's sky, as the scripted player sees it: the clouds the chick can hop onto
// now, and the side a player who can see two rows ahead picks.
#include "main/players/Game4Player.h"

namespace zorvik::game_4::testing {
using namespace eye;
}  // namespace zorvik::game_4::testing
