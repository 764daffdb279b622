// A round of game_4 in the whole program, headless: the selection screen swiped to game_4's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// round climbed by a scripted player at a steady pace (who takes the broken cloud at the first hop,
// then looks ahead for whole clouds and clocks), the time-up, the extra time refused, and the end
// screen with the score and its stars.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_4/GameFour.h"
#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/view/GameView.h"
#include "main/players/Game4Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game4ScenarioTest : public GameRoundFixture<game_4::GameFour, game_4::GameView, 10004, 10> {
protected:
    static constexpr int PRESS_MS = players::Game4Player::PRESS_MS;

    // The scripted player climbs until the time-up overlay comes; from `snapAt` ms into the play, a
    // picture of a hop in the air, 90 ms after a press made when the chick was ready. Gives the hops
    // made.
    int playUntilTimeUp(int snapAt, const std::string& name) {
        players::Game4Player player(runtime->runtime());
        // Whether the chick stood ready at the last press: as it stood the frame before.
        bool snapped = false, ready = false, wasReady = board()->canDown();
        playRound(player, 60 * 600, [&](game_4::GameView& b, int64_t played) {
            const int64_t since = runtime->now() - player.hands().lastDownAt();
            if (since < 17) ready = wasReady;
            wasReady = b.canDown();
            if (!snapped && ready && played >= snapAt && since >= 90 && since < 107) {
                snapped = true;
                snap(name);
            }
        });
        auto b = board();
        return b ? b->hasTree() - 4 : 0;
    }
};

TEST_F(Game4ScenarioTest, FromItsCardUpTheCloudsToTheEndScreen) {
    // game_4's card is the eleventh: a swipe to it, a tap, a heart, the loading screen.
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard("game_4-card"));

    // The first play: the help overlay over a sky that waits for its first press.
    EXPECT_TRUE(board()->built());
    EXPECT_FALSE(board()->isClicked());
    snap("game_4-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    const int64_t started = runtime->now();
    const int hops = playUntilTimeUp(6000, "game_4");
    ASSERT_TRUE(timeUp());
    EXPECT_EQ(topName(), "timeUp item");
    EXPECT_EQ(plays(game_4::GameView::SOUND_DROP_CLOUD), 1) << "the one broken cloud, at the first hop";
    EXPECT_EQ((*model().userVo.achData)[40004], 1);
    const int clocks = plays(MiniGameView::SOUND_ADD_TIME);
    EXPECT_GE(clocks, 2 * (hops / 22)) << "the player takes the clocks of the layout";
    // The round lasted its 20 seconds and the clocks' two seconds each.
    EXPECT_NEAR(static_cast<double>(runtime->now() - started), 20000.0 + 2000 * clocks, 2 * PRESS_MS);
    EXPECT_EQ(model().gameScore, board()->currentScore());
    // Every landing but the broken one scored; the last hop may have been in the air at the time-up.
    EXPECT_EQ(plays(game_4::GameView::SOUND_ON_CLOUD), board()->currentScore());
    EXPECT_GE(board()->currentScore(), hops - 2);
    EXPECT_EQ((*model().userVo.achData)[40001], board()->currentScore());
    snap("game_4-timeUp");

    // The extra time refused: the round ends with its score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    const int stars = model().changeSocreToStar(CODE, model().gameScore);
    EXPECT_GE(stars, 3) << "score " << model().gameScore;
    std::cout << "game_4 scenario: score " << model().gameScore << ", hops " << hops << ", clocks " << clocks
              << ", stars " << stars << "\n";
    advance(4000);  // the score counted up, the stars shown
    snap("game_4-end");
}

}  // namespace
}  // namespace zorvik::testing
