// A player's first round of game_6, headless, in the whole program: the selection screen opened on
// game_6's card (opened for the test), a heart spent, the loading screen, the help overlay of the
// first play, a round of matching colours by a scripted player, the time-up, and the end screen.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_6/GameSix.h"
#include "game/miniGame/game_6/view/GameView.h"
#include "main/players/Game6Player.h"

namespace zorvik::testing {
namespace {

class Game6ScenarioTest : public GameRoundFixture<game_6::GameSix, game_6::GameView, 10006, 12> {};

TEST_F(Game6ScenarioTest, FromTheSelectionThroughARoundToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard("game_6-card"));
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    // The scripted player reads the front egg and presses its colour, now and then a wrong one
    // first. Six seconds in, a picture of the board in the middle of a step, 200 ms after a right
    // press: an egg boxed, the box closing.
    players::Game6Player player(runtime->runtime());
    bool pictured = false;
    playRound(player, 60 * 600, [&](game_6::GameView&, int64_t played) {
        const int64_t since = runtime->now() - player.hands().lastDownAt();
        if (!pictured && played >= 6000 && player.lastRight() && since >= 200 && since < 217) {
            pictured = true;
            snap("game_6");
        }
    });
    const int wrong = player.wrong();
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(pictured);
    EXPECT_GT(wrong, 0);
    EXPECT_EQ(topName(), "timeUp item");
    const int score = model().gameScore;
    EXPECT_EQ(score, board()->currentScore());
    EXPECT_GE(score, 50) << "a brisk player boxes most presses";
    EXPECT_EQ((*model().userVo.achData)[60001], score) << "every boxed egg counts towards 60001";
    snap("game_6-timeUp");

    // No extra time: the offer refused, the round ends on the end screen with its score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd(Offer::Either));
    EXPECT_EQ(model().gameScore, score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3);
}

}  // namespace
}  // namespace zorvik::testing
