#pragma once
// Due-time queue behind timers and delayed calls: entries fire in order of due time, then of
// creation (or of the order key they were given). Cancelling from inside any callback is safe.
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

namespace engine {

class Scheduler {
public:
    using Id = uint64_t;
    Id schedule(int64_t dueMs, std::function<void()> fn);
    // Entries due at the same time fire by `order` (then by creation). Plain entries take a fresh
    // order; a repeating timer passes the order it drew when it was made for every tick, so it keeps
    // its place among the others.
    Id schedule(int64_t dueMs, uint64_t order, std::function<void()> fn);
    // The next number of the one process-wide order sequence (the loop is single-threaded).
    static uint64_t nextOrder();
    void cancel(Id id);
    bool pending(Id id) const;
    // Due time of the earliest entry, or INT64_MAX.
    int64_t nextDue() const;
    // Fires every entry due at or before `nowMs`, including entries that firing schedules for then.
    void runDue(int64_t nowMs);
    size_t size() const { return queue_.size(); }

private:
    using Key = std::tuple<int64_t, uint64_t, Id>;  // due, order, id
    std::map<Key, std::function<void()>> queue_;
    std::map<Id, Key> keyOf_;
    Id next_ = 1;
};

}  // namespace engine
