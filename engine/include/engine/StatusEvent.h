#pragma once
// The answer of a platform service (carrier extension, sharing service): a code naming what is
// answered and a level carrying the answer's text.
#include <engine/Event.h>

#include <string>

namespace engine {

class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string code, std::string level) : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<StatusEvent>(*this); }

    std::string code;
    std::string level;
};

}  // namespace engine
