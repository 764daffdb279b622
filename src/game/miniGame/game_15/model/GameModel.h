#pragma once
// game_15's model: the pause flag the view pattern reads, and the three number rules the view makes
// its sums with. It lives for the whole run; each round's view keeps its own sum, score and streak.
#include "mini/MiniGameModel.h"

namespace zorvik::game_15 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {
public:
    // A whole number from lo to hi inclusive, each equally likely.
    int getNum(int lo, int hi) const;
    // A whole number from lo to hi inclusive other than `leaveOut`, each equally likely. Throws
    // std::invalid_argument when the range holds no other number.
    int getRandNotCotainNum(int leaveOut, int lo, int hi) const;
    // The sum the player judges.
    int checkAddResult(int a, int b) const { return a + b; }
};

}  // namespace zorvik::game_15
