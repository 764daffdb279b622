#pragma once
// game_1 in the whole program: its round, and its scripted player, who pops the first chick on the
// board at a brisk but human pace.
#include "../round/RoundFixture.h"

#include "game/miniGame/game_1/GameOne.h"
#include "game/miniGame/game_1/view/GameView.h"
#include "main/players/Game1Player.h"

#include <memory>
#include <string>

namespace zorvik::testing {

class Game1Round : public GameRoundFixture<game_1::GameOne, game_1::GameView, 10001, 0> {
protected:
    static constexpr int PRESS_MS = players::Game1Player::PRESS_MS;

    // The player plays for `ms` or until the time-up overlay comes; `snapAt` ms into the play, a
    // picture of the board named `name`.
    void play(int ms, int snapAt = -1, const std::string& name = "") {
        const int64_t start = runtime->now();
        for (int64_t played = 0; played < ms && !timeUp(); played = runtime->now() - start) {
            ASSERT_TRUE(board());
            if (!player_) player_ = std::make_unique<players::Game1Player>(runtime->runtime());
            player_->frame();
            runtime->advanceFrames(1);
            if (snapAt >= 0 && played < snapAt && runtime->now() - start >= snapAt) snap(name);
        }
        if (player_) player_->letGo();
    }
    // Call under ASSERT_NO_FATAL_FAILURE.
    void playUntilTimeUp(int snapAt = -1, const std::string& name = "") {
        ASSERT_NO_FATAL_FAILURE(play(200000, snapAt, name));
        ASSERT_TRUE(timeUp());
    }

private:
    // One player for the whole test, on the test's runtime.
    std::unique_ptr<players::Game1Player> player_;
};

}  // namespace zorvik::testing
