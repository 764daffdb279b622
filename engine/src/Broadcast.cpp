/*
 * Holds weak references to listener tables in one shared list and dispatches an event to the
 * owners that listen, in order of first registration. Expired entries are dropped when a broadcast
 * starts.
 */
#include "Broadcast.h"

#include <algorithm>
#include <vector>

namespace engine::detail {

namespace {
std::vector<std::weak_ptr<ListenerTable>>& registry() {
    static std::vector<std::weak_ptr<ListenerTable>> r;
    return r;
}
}  // namespace

bool isBroadcastType(const std::string& type) {
    return type == Event::ENTER_FRAME || type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

void registerBroadcast(const std::shared_ptr<ListenerTable>& table) {
    auto& r = registry();
    for (auto& w : r)
        if (w.lock() == table) return;
    r.push_back(table);
}

void broadcast(const std::string& type, const EventDispatcher* except) {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](auto& w) { return w.expired(); }), r.end());
    // Strong references taken before any handler runs keep the tables alive, and a handler can
    // register another table without disturbing the loop.
    std::vector<std::shared_ptr<ListenerTable>> snapshot;
    snapshot.reserve(r.size());
    for (auto& w : r)
        if (auto t = w.lock()) snapshot.push_back(std::move(t));
    for (auto& t : snapshot) {
        EventDispatcher* owner = tableOwner(*t);
        if (!owner || owner == except || !tableListens(*t, type)) continue;
        Event e(type);
        owner->dispatch(e, false);
    }
}

}  // namespace engine::detail
