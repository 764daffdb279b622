// A round of game_2 in the whole program, headless: the selection screen swiped to game_2's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// round played by a scripted player who hops at a steady pace (onto a clock when one is in reach,
// never into the water but once, to see the splash), the time-up, the extra time refused, and the
// end screen with the score and its stars.
#include "../round/RoundFixture.h"

#include "game/miniGame/game_2/GameTwo.h"
#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"
#include "main/players/Game2Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

using game_2::GameView;

class Game2ScenarioTest : public GameRoundFixture<game_2::GameTwo, GameView, 10002, 1> {
protected:
    static constexpr int PRESS_MS = players::Game2Player::PRESS_MS;

    // The scripted player plays until the time-up overlay comes. A picture at `snapAt` ms, the
    // chick in the air, and one of the splash a moment after the one fall. Gives the falls.
    int playUntilTimeUp(int snapAt, const std::string& name) {
        players::Game2Player player(runtime->runtime());
        bool snapped = false, splashed = false;
        playRound(player, 60 * 600, [&](GameView& b, int64_t played) {
            if (!splashed && player.fellAt() >= 0 && runtime->now() >= player.fellAt() + 150) {
                splashed = true;
                snap(name + "-splash");
            } else if (!snapped && played >= snapAt && b.chick()->currentFrame() == GameView::JUMP_FRAME) {
                snapped = true;
                snap(name);
            }
        });
        EXPECT_TRUE(snapped && splashed);
        return player.falls();
    }
};

TEST_F(Game2ScenarioTest, FromItsCardThroughARoundOfHopsToTheEndScreen) {
    // game_2's card is the second.
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard("game_2-card"));

    // The first play: the help overlay over a board that waits for its first press.
    EXPECT_TRUE(board()->built());
    EXPECT_FALSE(board()->isClicked());
    snap("game_2-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    const int64_t started = runtime->now();
    const int falls = playUntilTimeUp(5000, "game_2");
    ASSERT_TRUE(timeUp());
    EXPECT_EQ(topName(), "timeUp item");
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 1);
    const int bonuses = plays(MiniGameView::SOUND_ADD_TIME);
    EXPECT_GE(bonuses, 5) << "a player heading for the clocks takes them";
    // Every clock taken added its two seconds to the round.
    EXPECT_NEAR(static_cast<double>(runtime->now() - started), 20000.0 + 2000 * bonuses, 2 * PRESS_MS);
    EXPECT_EQ(model().gameScore, board()->currentScore());
    EXPECT_EQ(model().userVo.achCount(20004), 1) << "the one fall counts towards 20004";
    snap("game_2-timeUp");

    // The extra time refused: the round ends with its score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    const int stars = model().changeSocreToStar(CODE, model().gameScore);
    EXPECT_GE(stars, 3) << "score " << model().gameScore;
    std::cout << "game_2 scenario: score " << model().gameScore << ", stars " << stars << ", clocks taken " << bonuses
              << "\n";
    advance(4000);
    snap("game_2-end");
}

}  // namespace
}  // namespace zorvik::testing
