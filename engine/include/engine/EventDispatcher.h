#pragma once
// Listener registry and dispatch. Dispatch is safe when a handler adds or removes listeners, or
// destroys the object it is listening on: the listeners of one dispatch are fixed when it starts,
// a removed listener never runs again, and nothing touches a destroyed dispatcher.
#include <engine/Connection.h>
#include <engine/Event.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using Listener = std::function<void(Event&)>;

namespace detail {
struct ListenerTable;
void broadcast(const std::string& type, const EventDispatcher* except);
}  // namespace detail

class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // Higher priority runs first; equal priorities run in the order they were added.
    Connection addEventListener(const std::string& type, Listener listener, bool useCapture = false, int priority = 0);
    // Typed convenience: the handler receives the event cast to T (skipped if it is not a T).
    template <class T>
    Connection on(const std::string& type, std::function<void(T&)> fn, bool useCapture = false) {
        return addEventListener(
            type,
            [fn = std::move(fn)](Event& e) {
                if (auto* t = dynamic_cast<T*>(&e)) fn(*t);
            },
            useCapture);
    }
    void removeAllListeners(const std::string& type);
    void removeAllListeners();
    bool hasEventListener(const std::string& type) const;
    // True if this object or, for display objects, an ancestor listens to `type`.
    virtual bool willTrigger(const std::string& type) const { return hasEventListener(type); }

    // Sends the event through its path. Returns false if a listener prevented its default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    // The propagation path from the root down to (not including) this object. The path is held
    // by shared pointers for the whole dispatch, so removal by a handler does not cut it short.
    virtual void collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& outRootFirst) const {}
    // Keeps this object alive during its own dispatch where it is shared-owned.
    virtual std::shared_ptr<EventDispatcher> selfRef() { return nullptr; }

private:
    friend class Runtime;
    friend void detail::broadcast(const std::string& type, const EventDispatcher* except);
    // `travel` false: the target's own listeners only (events sent to every listener directly).
    bool dispatch(Event& event, bool travel);
    bool invoke(Event& e, EventPhase phase);
    std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace engine
