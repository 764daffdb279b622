#pragma once
// A repeating or one-shot timer on the runtime clock. Sends "timer" at every tick and
// "timerComplete" after the last one. Ticks fall at start + k * delay; timers due at the same time
// fire in the order they were made. Stopping, resetting, restarting or destroying a timer from its own
// handler is safe, and a destroyed timer never fires.
#include <engine/Event.h>
#include <engine/EventDispatcher.h>

#include <cstdint>
#include <memory>

namespace engine {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type) : Event(std::move(type), false, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
};

class Timer : public EventDispatcher {
public:
    // repeatCount 0 (or less) repeats until stopped. A delay of 0 or less (or NaN) becomes one frame.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    // Starts counting a full delay from now. Does nothing on a running timer. A timer that has
    // finished its ticks starts over from a count of 0.
    void start();
    // Stops; the count is kept, and a later start waits a full delay again. Called from the handler
    // of the last tick, it also holds back "timerComplete".
    void stop();
    // Stops and sets the count back to 0.
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    // On a running timer the next tick falls a full new delay from now.
    void setDelay(double delayMs);
    int repeatCount() const { return repeat_; }

    // The delay a timer actually uses for `delayMs`.
    static double clampDelay(double delayMs);

private:
    struct Core {
        Timer* owner;
    };
    void schedule();
    void cancelPending();
    void tick();
    bool finished() const { return repeat_ > 0 && count_ >= repeat_; }

    double delay_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    uint64_t entry_ = 0;  // the scheduler entry of the next tick, 0 when none
    int64_t startMs_ = 0;
    int64_t slot_ = 0;    // index of the next tick on the start + k * delay grid
    uint64_t epoch_ = 0;  // changes whenever start, stop or reset change the run
    uint64_t order_;      // place among work due at the same time: the order timers were made
    std::shared_ptr<Core> core_;
    std::weak_ptr<const void> life_;  // the runtime whose scheduler holds `entry_`
};

}  // namespace engine
