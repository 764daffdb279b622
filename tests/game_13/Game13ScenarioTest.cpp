// A player's first round of game_13, headless, on a save where the game is open: the selection
// screen on game_13's card (a heart spent), the loading screen, the help overlay of the first play,
// a round of hammer throws aimed ahead of the eggs by a scripted player, the time-up, and the end
// screen after the extra time is declined.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_13/GameThirteen.h"
#include "game/miniGame/game_13/view/GameView.h"

namespace zorvik::testing {
namespace {

class Game13ScenarioTest : public GameRoundFixture<game_13::GameThirteen, game_13::GameView, 10013, 4> {
protected:
    // How often the player looks at the belt.
    static constexpr int LOOK_MS = 90;
    // The hammer comes down on its 24th belt tick.
    static constexpr int FLIGHT_TICKS = 24;

    // Throws at where the egg nearest the middle will be when the hammer comes down. (A player who
    // takes every clock plays on for a long time: in the last band a clock comes every 4.8 s.)
    void aimAndThrow() {
        auto b = board();
        if (!b->canCreateHammer()) return;
        const double lead = FLIGHT_TICKS * b->moveSpeed();
        double best = -1, bestDistance = 1e9;
        for (auto& item : b->itemLayer()->children()) {
            if (game_13::GameView::isHit(item) || game_13::GameView::isClock(item)) continue;
            const double x = item->x() - lead;
            if (x < 80 || x > 1200) continue;
            if (std::abs(x - 640) < bestDistance) bestDistance = std::abs(x - 640), best = x;
        }
        if (best >= 0) runtime->click(best, 420);
    }
    void playUntilTimeUp(int snapAt, const std::string& name) {
        bool snapped = false;
        playTurns(3000, [&](game_13::GameView& b, int64_t played) {
            aimAndThrow();
            advance(LOOK_MS);
            if (!snapped && played + LOOK_MS >= snapAt && b.hammer()) {
                snap(name);
                snapped = true;
            }
        });
        ASSERT_TRUE(timeUp());
        EXPECT_TRUE(snapped);
    }
};

TEST_F(Game13ScenarioTest, FromItsCardThroughARoundOfThrowsToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a round that waits, its belt still.
    EXPECT_FALSE(board()->isClicked());
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    playUntilTimeUp(7000, "game_13");
    EXPECT_EQ(topName(), "timeUp item");
    const int score = model().gameScore;
    EXPECT_EQ(score, board()->currentScore());
    EXPECT_EQ((*model().userVo.achData)[130001], score) << "every broken egg counts towards 130001";
    EXPECT_GT(board()->eggTotalCount(), 30) << "the belt ran the whole round";

    // The extra time declined: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_EQ(model().gameScore, score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "an aiming player earns three stars: score " << score;
}

}  // namespace
}  // namespace zorvik::testing
