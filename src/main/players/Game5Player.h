#pragma once
// game_5: presses the numbers in order, the smallest on the board each time, with one slip (the
// largest) at the fourth set.
#include "game/miniGame/game_5/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <algorithm>

namespace zorvik::players {

class Game5Player : public PlayerOf<game_5::GameView> {
public:
    static constexpr int PRESS_MS = 260;
    using PlayerOf::PlayerOf;

    int presses() const { return presses_; }
    bool slipped() const { return slipped_; }
    // The press of the last look was the slip.
    bool slipping() const { return slipping_; }

    // The circle of the smallest number (or of the largest) on the board.
    static engine::MovieClipPtr pick(const game_5::GameView& b, bool smallest) {
        auto circles = b.circles();
        if (circles.empty()) return nullptr;
        auto by = [](const engine::MovieClipPtr& x, const engine::MovieClipPtr& y) {
            return x->get<int>("num") < y->get<int>("num");
        };
        return smallest ? *std::min_element(circles.begin(), circles.end(), by)
                        : *std::max_element(circles.begin(), circles.end(), by);
    }

protected:
    int look(game_5::GameView& b) override {
        slipping_ = !slipped_ && b.count() == 3 && b.circles().size() == 4;
        if (auto c = pick(b, !slipping_)) {
            hands().tap(Hands::place(*c));
            ++presses_;
            slipped_ = slipped_ || slipping_;
        }
        return PRESS_MS;
    }

private:
    int presses_ = 0;
    bool slipped_ = false, slipping_ = false;
};

}  // namespace zorvik::players
