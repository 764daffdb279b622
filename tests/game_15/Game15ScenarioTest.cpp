// A player's first round of game_15, headless, on a save where the game has been opened: the
// selection screen swiped to its card (a heart spent), the loading screen, the help overlay of the
// first play, a round of sums judged at a human pace with a slip now and then, the time-up, and the
// end screen after the extra-time offer is refused.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_15/GameFifteen.h"
#include "game/miniGame/game_15/view/GameView.h"

namespace zorvik::testing {
namespace {

class Game15ScenarioTest : public GameRoundFixture<game_15::GameFifteen, game_15::GameView, 10015, 3> {
protected:
    // A sum read and judged in 0.7 s; every seventh answer a slip.
    static constexpr int ANSWER_MS = 700;
    static constexpr int SLIP_EVERY = 7;

    void pressButton(const engine::MovieClipPtr& b) {
        runtime->press(b->x(), b->y());
        runtime->release(b->x(), b->y());
    }
};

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

    // The first press, on the board, shows the first sum; then sums are judged until time-up.
    runtime->click(1000, 560);
    advance(ANSWER_MS);
    ASSERT_TRUE(board()->isClicked());
    int answers = 0, slips = 0;
    bool snapped = false;
    const int64_t played = playTurns(400, [&](game_15::GameView& b, int64_t before) {
        const bool slip = ++answers % SLIP_EVERY == 0;
        slips += slip;
        pressButton(b.proposalIsRight() != slip ? b.gouButton() : b.chaButton());
        // Mid-round, a chick in the middle of its hop.
        if (!snapped && before >= 6000) {
            advance(ANSWER_MS / 3);
            EXPECT_TRUE(b.chick(0)->currentFrame() == 2 || b.chick(1)->currentFrame() == 2);
            snap("game_15");
            snapped = true;
            advance(ANSWER_MS - ANSWER_MS / 3);
        } else {
            advance(ANSWER_MS);
        }
    });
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
