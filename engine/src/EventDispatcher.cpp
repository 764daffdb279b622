/*
 * Keeps listeners by event type and sends each event down through the ancestors, to the target,
 * then back up if it bubbles. The listeners live in a shared table that a Connection holds weakly
 * and a running dispatch holds strongly, so a handler may add, disconnect or even destroy the
 * dispatcher in mid-event. Removal takes two steps: a slot's alive flag is cleared, then prune
 * sweeps the slot out of the table.
 */
#include <engine/EventDispatcher.h>

#include <algorithm>

#include "Broadcast.h"

namespace engine {

namespace detail {

// Held by shared pointer, so a slot swept from the table stays valid for a dispatch that has
// already copied it; alive tells that dispatch to skip it.
struct Slot {
    std::string type;
    Listener fn;
    bool capture;
    int priority;
    uint64_t order;
    std::shared_ptr<bool> alive;
};

struct ListenerTable {
    EventDispatcher* owner = nullptr;  // cleared when the owner is destroyed
    std::vector<std::shared_ptr<Slot>> slots;
    uint64_t nextOrder = 0;

    void prune() {
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](auto& s) { return !*s->alive; }), slots.end());
    }
};

bool tableListens(const ListenerTable& t, const std::string& type) {
    for (auto& s : t.slots)
        if (*s->alive && s->type == type) return true;
    return false;
}

EventDispatcher* tableOwner(const ListenerTable& t) { return t.owner; }

}  // namespace detail

EventDispatcher::EventDispatcher() : table_(std::make_shared<detail::ListenerTable>()) { table_->owner = this; }

EventDispatcher::~EventDispatcher() {
    // These marks outlast the object, in the table and flags that a running invoke may still hold.
    table_->owner = nullptr;
    for (auto& s : table_->slots) *s->alive = false;
    table_->slots.clear();
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                             int priority) {
    auto slot = std::make_shared<detail::Slot>();
    slot->type = type;
    slot->fn = std::move(listener);
    slot->capture = useCapture;
    slot->priority = priority;
    slot->order = table_->nextOrder++;
    slot->alive = std::make_shared<bool>(true);
    table_->prune();
    // Keep the list sorted by priority (high first), then by insertion.
    auto pos =
        std::find_if(table_->slots.begin(), table_->slots.end(), [&](auto& s) { return s->priority < priority; });
    // With priorities 5, 0, 0 in the table, a new 3 goes before the first 0 and a new 0 goes to
    // the end, after its equals.
    table_->slots.insert(pos, slot);
    if (detail::isBroadcastType(type)) detail::registerBroadcast(table_);
    // A strong pointer here would let a Connection keep the table alive after its dispatcher is
    // gone.
    std::weak_ptr<detail::ListenerTable> weakTable = table_;
    return Connection(slot->alive, [weakTable] {
        if (auto t = weakTable.lock()) t->prune();
    });
}

void EventDispatcher::removeAllListeners(const std::string& type) {
    for (auto& s : table_->slots)
        if (s->type == type) *s->alive = false;
    table_->prune();
}

void EventDispatcher::removeAllListeners() {
    for (auto& s : table_->slots) *s->alive = false;
    table_->prune();
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return detail::tableListens(*table_, type); }

bool EventDispatcher::invoke(Event& e, EventPhase phase) {
    // Snapshot: listeners added during this dispatch do not run in it.
    std::vector<std::shared_ptr<detail::Slot>> run;
    for (auto& s : table_->slots) {
        if (!*s->alive || s->type != e.type()) continue;
        if (phase == EventPhase::Capturing && !s->capture) continue;
        if (phase == EventPhase::Bubbling && s->capture) continue;
        // A capture listener runs only on the way down through an ancestor, not on the target
        // itself.
        if (phase == EventPhase::AtTarget && s->capture) continue;
        run.push_back(s);
    }
    if (run.empty()) return true;
    auto table = table_;  // survives the owner's destruction inside a handler
    e.phase_ = phase;
    e.currentTarget_ = this;
    for (auto& s : run) {
        // An earlier handler in this run may have removed this one: the snapshot still lists it,
        // but the flag is shared.
        if (!*s->alive) continue;
        auto fn = s->fn;  // the handler may disconnect itself
        fn(e);
        if (!table->owner) return false;  // owner destroyed: stop touching it
        if (e.stoppedNow_) break;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(Event& event) { return dispatch(event, true); }

bool EventDispatcher::dispatch(Event& event, bool travel) {
    if (event.inFlight_) {
        // Re-dispatching an event that is still travelling: send a fresh copy.
        auto copy = event.clone();
        copy->inFlight_ = false;
        return dispatch(*copy, travel);
    }
    auto self = selfRef();
    std::vector<std::shared_ptr<EventDispatcher>> path;
    if (travel) collectAncestors(path);
    event.inFlight_ = true;
    event.target_ = this;
    event.stopped_ = event.stoppedNow_ = event.prevented_ = false;
    auto table = table_;

    // The path is fixed before the first handler runs, and its shared pointers keep the ancestors
    // alive while handlers rearrange the tree. Bubbling walks the same list backwards.
    for (auto& anc : path) {
        if (event.stopped_) break;
        anc->invoke(event, EventPhase::Capturing);
    }
    // A capturing handler may have destroyed this dispatcher; the local table shows that without
    // reading a member.
    if (!event.stopped_ && table->owner) invoke(event, EventPhase::AtTarget);
    if (event.bubbles_) {
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            if (event.stopped_) break;
            (*it)->invoke(event, EventPhase::Bubbling);
        }
    }
    event.inFlight_ = false;
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.prevented_;
}

}  // namespace engine
