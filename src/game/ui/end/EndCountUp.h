#pragma once
// The end screen's count-up of the round's score: on every tick of its 20 ms timer the running value
// grows by a fiftieth of the score, and the row is redrawn each time the running value passes the
// next multiple of that step rounded up. A score up to 50 thus counts in steps of one, a larger one
// in uneven steps, and the count ends after about a second. The running value is a double summed
// tick by tick, so the count of ticks follows the sums' rounding (a score of 7 takes 51 ticks).
#include <optional>

namespace zorvik {

class EndCountUp {
public:
    static constexpr int PERIOD_MS = 20;
    static constexpr int LENGTH_MS = 1000;

    explicit EndCountUp(int score);

    // One timer tick: the value to draw when the row is redrawn at this tick, else nothing.
    std::optional<int> tick();
    // The shown value has reached the score (the last redraw showed exactly the score).
    bool done() const { return done_; }
    int shown() const { return shown_; }
    int ticks() const { return ticks_; }

private:
    int score_;
    double step_;
    double ceilStep_;
    double running_ = 0;
    int redraws_ = 1;
    int shown_ = 0;
    int ticks_ = 0;
    bool done_ = false;
};

}  // namespace zorvik
