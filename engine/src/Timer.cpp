/*
 * Repeating timer that keeps one scheduler entry at a time, and in tick() queues the next before
 * telling listeners. Due times are computed from the start time and a slot number, so rounding
 * does not add up. The queued callback reaches the timer through a weak core, whose owner is
 * cleared on destruction.
 */
#include <engine/Runtime.h>
#include <engine/Scheduler.h>
#include <engine/Timer.h>
#include <engine/TweenEngine.h>

#include <cmath>

namespace engine {

double Timer::clampDelay(double delayMs) { return delayMs > 0 ? delayMs : std::ceil(Runtime::FRAME_MS); }

Timer::Timer(double delayMs, int repeatCount)
    : delay_(clampDelay(delayMs)),
      repeat_(repeatCount > 0 ? repeatCount : 0),
      order_(Scheduler::nextOrder()),
      core_(std::make_shared<Core>(Core{this})) {}

Timer::~Timer() {
    core_->owner = nullptr;
    cancelPending();
}

void Timer::cancelPending() {
    if (entry_ != 0 && !life_.expired() && Runtime::exists()) Runtime::current().scheduler().cancel(entry_);
    entry_ = 0;
}

void Timer::schedule() {
    auto& rt = Runtime::current();
    life_ = rt.tweens().lifetime();
    const int64_t now = rt.now();
    // A loop that fell behind skips the ticks it missed rather than firing a burst of them.
    int64_t due;
    do {
        ++slot_;
        // With a 2.5 ms delay the slots fall at 3, 5 and 8 ms after the start. The tiny
        // subtraction keeps floating-point noise from pushing a whole result up by one.
        due = startMs_ + static_cast<int64_t>(std::ceil(static_cast<double>(slot_) * delay_ - 1e-9));
    } while (due <= now);
    std::weak_ptr<Core> weak = core_;
    entry_ = rt.scheduler().schedule(due, order_, [weak] {
        auto core = weak.lock();
        if (core && core->owner) core->owner->tick();
    });
}

void Timer::start() {
    if (running_) return;
    if (finished()) count_ = 0;
    running_ = true;
    ++epoch_;
    startMs_ = Runtime::current().now();
    slot_ = 0;
    schedule();
}

void Timer::stop() {
    ++epoch_;
    running_ = false;
    cancelPending();
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(double delayMs) {
    delay_ = clampDelay(delayMs);
    if (!running_) return;
    cancelPending();
    startMs_ = Runtime::current().now();
    slot_ = 0;
    schedule();
}

void Timer::tick() {
    auto core = core_;  // tells us, after the handlers, whether this timer still exists
    entry_ = 0;
    ++count_;
    const bool last = finished();
    if (last) running_ = false;
    else schedule();
    // A handler that calls start(), stop() or reset() changes the epoch, which suppresses the
    // completion event for the run that just ended.
    const uint64_t epoch = epoch_;
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (!core->owner || !last || epoch_ != epoch) return;
    dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
}

}  // namespace engine
