#pragma once
// game_9's model: the pause flag and the duel's one rule, who has won. It keeps nothing of a match
// (each match is a fresh view) and lives for the whole run.
#include "mini/MiniGameModel.h"

namespace zorvik::game_9 {

class GameModel : public GameModelOf<GameModel> {
public:
    // Results: the match goes on, the left chick won, the right chick won. At the end of the clock
    // DRAW (0) is an even match.
    static constexpr int GOES_ON = 0, DRAW = 0, LEFT_WINS = 1, RIGHT_WINS = 2;

    // Who has won with the chicks at `leftX` and `rightX`.
    // With `timeUp`: the chick nearer the `centre` line wins, a chick past the line being nearer
    // than any on its own side; equal distances are a draw.
    // Else the ring-out test: a right chick on or beyond `rightEdge` has lost (LEFT_WINS), else a
    // left chick on or beyond `leftEdge` has lost (RIGHT_WINS), else GOES_ON.
    int checkResult(double leftX, double rightX, double centre, bool timeUp, double leftEdge, double rightEdge) const;
};

}  // namespace zorvik::game_9
