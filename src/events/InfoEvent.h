#pragma once
// An event with an object payload; for "send_new_count" the payload is an AchCount.
#include <engine/Event.h>

#include <any>
#include <memory>
#include <string>

namespace zorvik {

class InfoEvent : public engine::Event {
public:
    InfoEvent(std::string type, std::any obj, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), obj(std::move(obj)) {}
    std::unique_ptr<engine::Event> clone() const override { return std::make_unique<InfoEvent>(*this); }

    // The payload as a T, or null when it holds something else.
    template <class T>
    const T* objAs() const {
        return std::any_cast<T>(&obj);
    }

    std::any obj;
};

}  // namespace zorvik
