#pragma once
// The duel's "game_over": the result (1 or 2, the chick that won; 0 a draw) and how the duel ended
// (0 its clock ran out, 1 a chick was pushed off the ring). The runner tells the duel's ending from
// every other game's by this type.
#include <engine/Event.h>

#include <memory>
#include <string>

namespace zorvik {

class ActionEvent2 : public engine::Event {
public:
    ActionEvent2(std::string type, int score, int state = 0, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), score(score), state(state) {}
    std::unique_ptr<engine::Event> clone() const override { return std::make_unique<ActionEvent2>(*this); }

    int score;
    int state;
};

}  // namespace zorvik
