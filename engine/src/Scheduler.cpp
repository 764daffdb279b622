/*
 * Runs callbacks once they are due, sorted by due time, then order number, then id. queue_ holds
 * them under that key and keyOf_ leads from an id back to it, so both must change together.
 */
#include <engine/Scheduler.h>

#include <climits>

namespace engine {

// The count is shared by all schedulers.
uint64_t Scheduler::nextOrder() {
    static uint64_t next = 0;
    return ++next;
}

Scheduler::Id Scheduler::schedule(int64_t dueMs, std::function<void()> fn) {
    return schedule(dueMs, nextOrder(), std::move(fn));
}

Scheduler::Id Scheduler::schedule(int64_t dueMs, uint64_t order, std::function<void()> fn) {
    Id id = next_++;
    Key key{dueMs, order, id};
    queue_.emplace(key, std::move(fn));
    keyOf_[id] = key;
    return id;
}

void Scheduler::cancel(Id id) {
    auto it = keyOf_.find(id);
    if (it == keyOf_.end()) return;
    // Unlinked before the function is destroyed, in case its captures cancel other entries.
    auto node = queue_.extract(it->second);
    keyOf_.erase(it);
}

bool Scheduler::pending(Id id) const { return keyOf_.count(id) != 0; }

int64_t Scheduler::nextDue() const { return queue_.empty() ? INT64_MAX : std::get<0>(queue_.begin()->first); }

void Scheduler::runDue(int64_t nowMs) {
    // The front is read afresh each round, so a callback that schedules something already due sees
    // it run in this same call.
    while (!queue_.empty() && std::get<0>(queue_.begin()->first) <= nowMs) {
        auto it = queue_.begin();
        Id id = std::get<2>(it->first);
        auto fn = std::move(it->second);
        queue_.erase(it);
        // Unlinked before the call, so the callback finds its own id no longer pending and may
        // freely schedule or cancel.
        keyOf_.erase(id);
        fn();
    }
}

}  // namespace engine
