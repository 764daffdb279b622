#pragma once
// game_1 in the whole program: its round, and a player who pops the first chick on the board at a
// brisk but human pace.
#include "../round/RoundFixture.h"

#include "game/miniGame/game_1/GameOne.h"
#include "game/miniGame/game_1/view/GameView.h"

#include <string>

namespace zorvik::testing {

class Game1Round : public GameRoundFixture<game_1::GameOne, game_1::GameView, 10001, 0> {
protected:
    static constexpr int PRESS_MS = 180;

    // Pops the first chick on the board every PRESS_MS, for `ms` or until the time-up overlay comes;
    // `snapAt` ms into the play, a picture of the board named `name`.
    void play(int ms, int snapAt = -1, const std::string& name = "") {
        for (int played = 0; played < ms && !timeUp(); played += PRESS_MS) {
            auto b = board();
            ASSERT_TRUE(b);
            if (b->chickLayer()->numChildren() > 0) {
                auto chick = b->chickLayer()->getChildAt(0);
                runtime->click(chick->x(), chick->y());
            }
            advance(PRESS_MS);
            if (snapAt >= 0 && played < snapAt && played + PRESS_MS >= snapAt) snap(name);
        }
    }
    // Call under ASSERT_NO_FATAL_FAILURE.
    void playUntilTimeUp(int snapAt = -1, const std::string& name = "") {
        ASSERT_NO_FATAL_FAILURE(play(200000, snapAt, name));
        ASSERT_TRUE(timeUp());
    }
};

}  // namespace zorvik::testing
