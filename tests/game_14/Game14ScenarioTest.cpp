// A player's first round of game_14, headless, on a save where the game is open: the selection screen
// swiped to its card (a heart spent), the loading screen, the help overlay of the first play, a round
// flown by a scripted player who looks at the chick and the next gap every 60 ms and flaps when the
// chick sinks below the gap's middle, the time-up, and the end screen after the extra time is refused.
#include "../round/RoundFixture.h"
#include "Game14Board.h"

#include "game/miniGame/game_14/GameFourteen.h"
#include "game/miniGame/game_14/view/GameView.h"
#include "main/players/Game14Player.h"

namespace zorvik::testing {
namespace {

using game_14::GameView;

class Game14ScenarioTest : public GameRoundFixture<game_14::GameFourteen, GameView, 10014, 2> {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        game_14::testing::Game14Board::drainPool();
    }
};

TEST_F(Game14ScenarioTest, FromItsCardThroughARoundOfFlightToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a paused round whose chick hangs still.
    EXPECT_TRUE(board()->model()->isStop);
    advance(500);
    snap("game_14-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());
    advance(1000);
    EXPECT_EQ(board()->chick()->y(), GameView::CHICK_Y);

    // The scripted player's first press flaps and starts the clock; then it flies until time-up.
    players::Game14Player player(runtime->runtime());
    player.frame();
    advance(1);
    ASSERT_TRUE(board()->isClicked());
    bool snapped = false;
    const int64_t played = playRound(player, 60 * 600, [&](GameView& b, int64_t before) {
        if (!snapped && before >= 6000 && b.clockLayer()->numChildren() > 0) {
            snap("game_14");
            snapped = true;
        }
    });
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(snapped);
    EXPECT_EQ(topName(), "timeUp item");
    const int score = board()->currentScore();
    EXPECT_EQ(model().gameScore, score);
    EXPECT_EQ((*model().userVo.achData)[140001], score) << "every pair passed counts towards 140001";
    EXPECT_EQ(model().getAchState(140003), score >= 30) << "30 pairs in one round";
    // Every third pair's clock taken kept the round going well past its 20 s.
    EXPECT_GT(played, 20000 + 5000 * (score / 3 - 1)) << "score " << score;

    // The extra time refused: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    auto end = topScreen();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->get<int>("score"), score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a watchful player earns three stars: score " << score;
    snap("game_14-end");
}

}  // namespace
}  // namespace zorvik::testing
