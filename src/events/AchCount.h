#pragma once
// Progress towards one achievement, the payload of "send_new_count".
namespace zorvik {

struct AchCount {
    // N x 10000 + k for game N and k 1 to 4.
    int code = 0;
    // The amount of progress.
    int count = 0;
    // true: `count` is added to the player's saved running total for the code and the total is
    // tested; false: `count` itself is tested (a value reached within the round, a streak, a score).
    bool save = false;
};

}  // namespace zorvik
