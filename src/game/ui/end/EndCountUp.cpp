/*
 * Turns timer ticks into the numbers to draw, staying silent between redraws and after the end.
 */
#include "game/ui/end/EndCountUp.h"

#include <cmath>

namespace zorvik {

EndCountUp::EndCountUp(int score)
    : score_(score),
      step_(static_cast<double>(score) * PERIOD_MS / LENGTH_MS),
      ceilStep_(std::ceil(step_)),
      done_(score <= 0) {}

std::optional<int> EndCountUp::tick() {
    if (done_) return std::nullopt;
    ++ticks_;
    running_ += step_;
    // A score of 120 gives a step of 2.4, rounded up to 3: tick 1 (2.4) draws nothing, tick 2
    // (4.8) passes 3 and draws 4, tick 3 (7.2) passes 6 and draws 7.
    if (running_ < ceilStep_ * redraws_) return std::nullopt;
    ++redraws_;
    shown_ = static_cast<int>(running_);
    if (shown_ >= score_) {
        shown_ = score_;
        done_ = true;
    }
    return shown_;
}

}  // namespace zorvik
