// A round of game_10 in the whole program, headless: the selection screen swiped to game_10's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// round flown by a scripted player who steers the chick under the bubbles coming down, the
// time-up, the extra time refused, and the end screen with the score.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_10/GameTen.h"
#include "game/miniGame/game_10/model/GameModel.h"
#include "game/miniGame/game_10/view/GameView.h"
#include "main/players/Game10Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game10ScenarioTest : public GameRoundFixture<game_10::GameTen, game_10::GameView, 10010, 9> {
protected:
    bool sawBalloon = false;
    // The scripted player taps the jets until the time-up overlay comes. A picture at `snapAt` ms,
    // with three things or more in sight, half a tap after a press.
    void playUntilTimeUp(int snapAt, const std::string& name) {
        players::Game10Player player(runtime->runtime());
        bool snapped = false;
        playRound(player, 60 * 600, [&](game_10::GameView& b, int64_t played) {
            const int64_t since = runtime->now() - player.hands().lastDownAt();
            if (!snapped && played >= snapAt && b.itemLayer()->numChildren() >= 3 &&
                since >= players::Game10Player::TAP_MS / 2 && since < players::Game10Player::TAP_MS / 2 + 17) {
                snap(name);
                snapped = true;
            }
            if (b.balloonLayer()->numChildren() > 0) sawBalloon = true;
        });
        ASSERT_TRUE(timeUp());
        EXPECT_TRUE(snapped);
    }
};

TEST_F(Game10ScenarioTest, FromItsCardThroughARoundOfJetsToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a round that waits, the world still.
    snap("game_10-help");
    EXPECT_FALSE(board()->isClicked());
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(board()->flight().height, 0);

    const int achBefore = (*model().userVo.achData)[100001];
    playUntilTimeUp(6000, "game_10");
    EXPECT_EQ(topName(), "timeUp item");
    const int score = model().gameScore;
    EXPECT_EQ(score, board()->currentScore());
    EXPECT_EQ((*model().userVo.achData)[100001] - achBefore, score) << "every bubble counts towards 100001";
    EXPECT_GT(board()->flight().height, 3000) << "high enough for balloons";
    EXPECT_TRUE(sawBalloon) << "a balloon drifted by";
    std::cout << "game_10: the scripted player scores " << score << " (3 stars from 100)\n";

    // The extra time declined: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_EQ(model().gameScore, score);
    advance(4000);  // the score counted up, the stars shown
    snap("game_10-end");
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a steering player earns three stars: score " << score;
}

}  // namespace
}  // namespace zorvik::testing
