// A player's first round of game_15, headless, on a save where the game has been opened: the
// selection screen swiped to its card (a heart spent), the loading screen, the help overlay of the
// first play, a round of sums judged at a human pace with a slip now and then, the time-up, and the
// end screen after the extra-time offer is refused.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_15/GameFifteen.h"
#include "game/miniGame/game_15/view/GameView.h"
#include "main/players/Game15Player.h"

namespace zorvik::testing {
namespace {

class Game15ScenarioTest : public GameRoundFixture<game_15::GameFifteen, game_15::GameView, 10015, 3> {};

TEST_F(Game15ScenarioTest, FromItsCardThroughARoundOfSumsToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a paused board whose prompt stands still.
    EXPECT_TRUE(board()->model()->isStop);
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->model()->isStop);
    EXPECT_FALSE(board()->isClicked());
    EXPECT_TRUE(board()->isOnce());
    // The prompt at the top of its blink.
    advance(300);
    for (int i = 0; i < 120 && board()->readyPrompt()->alpha() < 0.99; ++i) runtime->advanceFrames(1);
    EXPECT_GE(board()->readyPrompt()->alpha(), 0.99);
    snap("game_15-ready");

    // The scripted player's first press, on the board, shows the first sum; then it judges sums
    // until time-up.
    constexpr int ANSWER_MS = players::Game15Player::ANSWER_MS;
    players::Game15Player player(runtime->runtime());
    player.frame();
    advance(ANSWER_MS);
    ASSERT_TRUE(board()->isClicked());
    bool snapped = false;
    const int64_t played = playRound(player, 60 * 600, [&](game_15::GameView& b, int64_t before) {
        // Mid-round, a chick in the middle of its hop, a third of an answer after a press.
        const int64_t since = runtime->now() - player.hands().lastDownAt();
        if (!snapped && before >= 6000 && since >= ANSWER_MS / 3 && since < ANSWER_MS / 3 + 17) {
            EXPECT_TRUE(b.chick(0)->currentFrame() == 2 || b.chick(1)->currentFrame() == 2);
            snap("game_15");
            snapped = true;
        }
    });
    const int answers = player.answers(), slips = player.slips();
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(snapped);
    EXPECT_EQ(topName(), "timeUp item");
    const int score = board()->currentScore();
    EXPECT_EQ(model().gameScore, score);
    // Every slip took a point away (the score never reached 0 again once it rose).
    EXPECT_EQ(score, (answers - slips) - slips);
    // Right answers counted towards the saved achievement totals.
    EXPECT_EQ((*model().userVo.achData)[150001], answers - slips);
    // Streaks of five earned bonus seconds: the round outlasted its 20 s.
    EXPECT_GT(played, 20000 + ANSWER_MS);
    snap("game_15-timeUp");

    // The offer refused: the end screen with the score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_EQ(model().gameScore, score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a steady player earns three stars: score " << score;
    snap("game_15-end");
}

}  // namespace
}  // namespace zorvik::testing
