#include <engine/Scheduler.h>

#include <climits>

namespace engine {

Scheduler::Id Scheduler::schedule(int64_t dueMs, std::function<void()> fn) {
    Id id = next_++;
    queue_.emplace(std::make_pair(dueMs, id), std::move(fn));
    dueOf_[id] = dueMs;
    return id;
}

void Scheduler::cancel(Id id) {
    auto it = dueOf_.find(id);
    if (it == dueOf_.end()) return;
    queue_.erase({it->second, id});
    dueOf_.erase(it);
}

bool Scheduler::pending(Id id) const { return dueOf_.count(id) != 0; }

int64_t Scheduler::nextDue() const { return queue_.empty() ? INT64_MAX : queue_.begin()->first.first; }

void Scheduler::runDue(int64_t nowMs) {
    while (!queue_.empty() && queue_.begin()->first.first <= nowMs) {
        auto it = queue_.begin();
        Id id = it->first.second;
        auto fn = std::move(it->second);
        queue_.erase(it);
        dueOf_.erase(id);
        fn();
    }
}

}  // namespace engine
