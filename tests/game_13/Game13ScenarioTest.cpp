// A player's first round of game_13, headless, on a save where the game is open: the selection
// screen on game_13's card (a heart spent), the loading screen, the help overlay of the first play,
// a round of hammer throws aimed ahead of the eggs by a scripted player, the time-up, and the end
// screen after the extra time is declined.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_13/GameThirteen.h"
#include "game/miniGame/game_13/view/GameView.h"
#include "main/players/Game13Player.h"

namespace zorvik::testing {
namespace {

class Game13ScenarioTest : public GameRoundFixture<game_13::GameThirteen, game_13::GameView, 10013, 4> {
protected:
    // The scripted player throws until the time-up overlay comes; a picture from `snapAt` ms on,
    // with a hammer in the air.
    void playUntilTimeUp(int snapAt, const std::string& name) {
        players::Game13Player player(runtime->runtime());
        bool snapped = false;
        playRound(player, 60 * 600, [&](game_13::GameView& b, int64_t played) {
            if (!snapped && played >= snapAt && b.hammer()) {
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
