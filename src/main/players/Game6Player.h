#pragma once
// game_6: reads the front egg and presses its colour at a brisk pace, a little longer than a step;
// every seventh press, from the fourth, goes to the wrong colour.
#include "game/miniGame/game_6/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game6Player : public PlayerOf<game_6::GameView> {
public:
    static constexpr int PRESS_MS = 360;
    using PlayerOf::PlayerOf;

    int wrong() const { return wrong_; }
    // The last press was the front egg's colour.
    bool lastRight() const { return lastRight_; }

protected:
    int look(game_6::GameView& b) override {
        if (b.fruitLayer()->numChildren() == 0) return PRESS_MS;
        const int type = b.fruitLayer()->getChildAt(0)->get<int>("type");
        const int press = presses_++ % 7 == 3 ? type % 5 + 1 : type;
        lastRight_ = press == type;
        wrong_ += !lastRight_;
        hands().tap(hands().middle(*b.button(press)));
        return PRESS_MS;
    }

private:
    int presses_ = 0, wrong_ = 0;
    bool lastRight_ = false;
};

}  // namespace zorvik::players
