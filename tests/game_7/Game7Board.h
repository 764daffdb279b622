#pragma once
// A player's eye on game_7's board, as the scripted player sees it: the insects where they sit, and
// the tree one hop nearer to the nearest of them.
#include "main/players/Game7Player.h"

namespace zorvik::game_7::testing {
using namespace eye;
}  // namespace zorvik::game_7::testing
