#pragma once
// game_10's model, kept for the whole run: the pause flag the view pattern reads, and `level`, the
// index of the next entry of the bubble pattern, so that a round goes on in the pattern where the
// round before stopped.
#include "mini/MiniGameModel.h"

namespace zorvik::game_10 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {
public:
    // Moves `level` on to the entry after it, back to 0 after the last of `total` entries.
    void nextLevel(int total) { level = total > 0 ? (level + 1) % total : 0; }
};

}  // namespace zorvik::game_10
