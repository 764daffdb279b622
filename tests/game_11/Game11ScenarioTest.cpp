// A player's first round of game_11, headless, on a save where the game is open: the selection
// screen on game_11's card (a heart spent), the loading screen, the help overlay of the first play,
// a whole round ridden by a scripted player who dodges the obstacles and steers for clocks and speed
// arrows, the time-up, and the end screen after the extra time is declined.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_11/GameEleven.h"
#include "game/miniGame/game_11/view/GameView.h"
#include "main/players/Game11Player.h"

namespace zorvik::testing {
namespace {

using game_11::GameView;

class Game11ScenarioTest : public GameRoundFixture<game_11::GameEleven, GameView, 10011, 6> {};

TEST_F(Game11ScenarioTest, FromItsCardThroughARiddenRoundToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a round whose road stands still.
    EXPECT_FALSE(board()->isClicked());
    advance(500);
    snap("game_11-help");
    ASSERT_TRUE(press("continue"));
    advance(500);
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(board()->distance(), 0);

    // The scripted player's first press, on the sky, sets off; then it rides until time-up.
    players::Game11Player player(runtime->runtime());
    player.frame();
    advance(1);
    ASSERT_TRUE(board()->isClicked());
    EXPECT_EQ(board()->chick()->currentFrame(), 2);
    bool snapped = false;
    const int64_t played = playRound(player, 60 * 600, [&](GameView& b, int64_t before) {
        // Mid-round, a few seconds in, with a clock or an arrow coming along.
        bool extra = false;
        for (auto& e : b.roadElements()) extra |= GameView::isClock(e) && e->x() < 1100 && e->x() > 500;
        for (auto& a : b.arrowLayer()->children()) extra |= a->x() < 1100 && a->x() > 500;
        if (!snapped && before >= 6000 && (extra || before >= 15000)) {
            snap("game_11");
            snapped = true;
        }
    });
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(snapped);
    EXPECT_EQ(topName(), "timeUp item");
    auto b = board();
    const int score = model().gameScore;
    EXPECT_EQ(score, b->currentScore());
    EXPECT_EQ(score, static_cast<int>(b->distance() / 600));
    EXPECT_GT(b->dodgedCount(), 20);
    EXPECT_EQ((*model().userVo.achData)[110001], b->dodgedCount()) << "every dodge counts towards 110001";
    EXPECT_GT(played, 25000) << "the clocks it rode into gave it more time";

    // The extra time declined: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_EQ(model().gameScore, score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a dodging player earns three stars: score " << score;
    advance(3000);
    snap("game_11-end");
}

}  // namespace
}  // namespace zorvik::testing
