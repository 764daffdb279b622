#pragma once
// Guards a long run against a step that never returns. While a step is being watched, a thread of
// its own waits out the budget; if the step has not ended by then, it writes what `report` gives
// (the seed and the last events, say) to standard error and calls `expire`, which aborts the process
// unless told otherwise, so a hang fails the run with its trail at once instead of stalling it until
// an outer timeout kills it without a word. A step that ends in time leaves no trace, and the thread
// is woken and joined when the watchdog goes. Marking a step costs two atomic stores (no lock, no
// wake-up): the thread looks at the step a few times per budget instead, so an overrun is noticed
// within a tenth of the budget (at most 250 ms) past it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zorvik::testing {

class Watchdog {
public:
    using Clock = std::chrono::steady_clock;

    Watchdog(Clock::duration budget, std::function<std::string()> report, std::function<void()> expire = defaultExpire);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Starts watching a step; the budget counts from now.
    void arm();
    // The step has returned.
    void disarm();
    // Steps that overran their budget so far (each fires once).
    int fired() const;

    // Watches one step for the length of a scope.
    class Step {
    public:
        explicit Step(Watchdog& dog) : dog_(dog) { dog_.arm(); }
        ~Step() { dog_.disarm(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Watchdog& dog_;
    };

    static void defaultExpire();

private:
    void watch();

    const Clock::duration budget_;
    const Clock::duration poll_;
    const std::function<std::string()> report_;
    const std::function<void()> expire_;
    // When the step being watched began (0 while none is), and how many steps have begun.
    std::atomic<Clock::rep> stepStart_{0};
    std::atomic<uint64_t> steps_{0};
    std::atomic<int> fired_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zorvik::testing
