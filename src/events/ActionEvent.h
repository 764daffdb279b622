#pragma once
// An event that carries a score: "game_score_change" and every game's "game_over".
#include <engine/Event.h>

#include <memory>
#include <string>

namespace zorvik {

class ActionEvent : public engine::Event {
public:
    ActionEvent(std::string type, int score, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), score(score) {}
    std::unique_ptr<engine::Event> clone() const override { return std::make_unique<ActionEvent>(*this); }

    int score;
};

}  // namespace zorvik
