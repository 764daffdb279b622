#pragma once
// Due-time queue behind timers and delayed calls: entries fire in order of due time, then of
// creation. Cancelling from inside any callback is safe.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

class Scheduler {
public:
    using Id = uint64_t;
    Id schedule(int64_t dueMs, std::function<void()> fn);
    void cancel(Id id);
    bool pending(Id id) const;
    // Due time of the earliest entry, or INT64_MAX.
    int64_t nextDue() const;
    // Fires every entry due at or before `nowMs`, including entries that firing schedules for then.
    void runDue(int64_t nowMs);
    size_t size() const { return queue_.size(); }

private:
    std::map<std::pair<int64_t, Id>, std::function<void()>> queue_;
    std::map<Id, int64_t> dueOf_;
    Id next_ = 1;
};

}  // namespace engine
