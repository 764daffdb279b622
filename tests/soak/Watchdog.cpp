/*
 * A background loop wakes once per poll interval, compares the age of the current step with the
 * budget and remembers the number of the step it reported, so one step fires once. The mutex and
 * condition variable serve only the stop flag, which lets the destructor cut a wait short.
 */
#include "Watchdog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zorvik::testing {

using namespace std::chrono_literals;

// The poll interval is a tenth of the budget, held between 1 and 250 ms: 50 ms gives 5 ms, one
// hour gives 250 ms. thread_ is declared last, so the other members are built before watch() reads
// them.
Watchdog::Watchdog(Clock::duration budget, std::function<std::string()> report, std::function<void()> expire)
    : budget_(budget),
      poll_(std::clamp<Clock::duration>(budget / 10, 1ms, 250ms)),
      report_(std::move(report)),
      expire_(std::move(expire)),
      thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::arm() {
    steps_.fetch_add(1);
    // The clock's count since its epoch is never 0 once the machine runs.
    stepStart_.store(std::max<Clock::rep>(Clock::now().time_since_epoch().count(), 1));
}

void Watchdog::disarm() { stepStart_.store(0); }

int Watchdog::fired() const { return fired_.load(); }

void Watchdog::defaultExpire() { std::abort(); }

// The mutex is released only during the wait, so report_ and expire_ run with it held and the
// destructor blocks until they return.
void Watchdog::watch() {
    uint64_t reported = 0;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, poll_, [this] { return stopping_; })) {
        const uint64_t step = steps_.load();
        const Clock::rep start = stepStart_.load();
        if (start == 0 || step == reported) continue;
        if (Clock::now() - Clock::time_point(Clock::duration(start)) < budget_) continue;
        // Still the same step, and still inside it?
        if (steps_.load() != step || stepStart_.load() != start) continue;
        reported = step;
        fired_.fetch_add(1);
        const std::string trail = report_ ? report_() : std::string();
        std::fprintf(stderr, "[ watchdog ] a step has not returned within %g s: %s\n",
                     std::chrono::duration<double>(budget_).count(), trail.c_str());
        std::fflush(stderr);
        if (expire_) expire_();
    }
}

}  // namespace zorvik::testing
