// A player's first round of game_12, headless, on a save where the game is open: the selection
// screen on game_12's card (a heart spent), the loading screen, the help overlay of the first play,
// a round of drops timed by a scripted player who lets go when the row hangs right over the tower,
// the time-up, and the end screen after the extra time is declined.
#include "../round/RoundFixture.h"
#include "game/miniGame/game_12/GameTwelve.h"
#include "game/miniGame/game_12/view/GameView.h"
#include "main/players/Game12Player.h"

namespace zorvik::testing {
namespace {

class Game12ScenarioTest : public GameRoundFixture<game_12::GameTwelve, game_12::GameView, 10012, 8> {
protected:
    // The scripted player times the drops until the time-up overlay comes. A moment with the tower,
    // a row falling onto it and the next one coming: 12 frames into a fall from `snapAt` ms on.
    void playUntilTimeUp(int snapAt, const std::string& name) {
        players::Game12Player player(runtime->runtime());
        bool snapped = false;
        int falling = 0;
        playRound(player, 60 * 600, [&](game_12::GameView& b, int64_t played) {
            falling = b.canClick() ? 0 : falling + 1;
            if (!snapped && played >= snapAt && falling == 13) {
                snap(name);
                snapped = true;
            }
        });
        ASSERT_TRUE(timeUp());
        EXPECT_TRUE(snapped);
    }
};

TEST_F(Game12ScenarioTest, FromItsCardThroughARoundOfDropsToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a round that waits.
    EXPECT_FALSE(board()->isClicked());
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    ASSERT_NO_FATAL_FAILURE(playUntilTimeUp(9000, "game_12"));
    EXPECT_EQ(topName(), "timeUp item");
    const int score = model().gameScore;
    EXPECT_EQ(score, board()->currentScore());
    EXPECT_EQ((*model().userVo.achData)[120001], score) << "every landed brick counts towards 120001";
    EXPECT_GE(board()->addNum(), 10) << "row after row through the round";
    EXPECT_EQ(board()->addNum() * 8, score) << "the aimed rows land whole";
    const int rows = board()->addNum();

    // The extra time declined: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    auto end = topScreen();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->get<int>("score"), score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3)
        << "a player who times the drops earns three stars: score " << score;
    std::cout << "game_12 scenario: score " << score << ", rows " << rows << "\n";
    advance(5000);  // the score has counted up and the stars stand
    snap("game_12-end");
}

}  // namespace
}  // namespace zorvik::testing
