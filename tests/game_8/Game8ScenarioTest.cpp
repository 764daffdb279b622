// A round of game_8 in the whole program, headless: the selection screen swiped to game_8's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// whole round played by a scripted player with a finger on each tray button, the time-up, the extra
// time refused, and the end screen with the score and its stars.
#include "../round/RoundFixture.h"

#include "game/miniGame/game_8/GameEight.h"
#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"
#include "main/players/Game8Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game8ScenarioTest : public GameRoundFixture<game_8::GameEight, game_8::GameView, 10008, 13> {};

TEST_F(Game8ScenarioTest, FromItsCardThroughAWholeRoundOfCatchesToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a board that waits for its first press.
    EXPECT_TRUE(board()->built());
    EXPECT_FALSE(board()->isClicked());
    snap("game_8-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    // The round, on its own clock, from a first press on the board, played by the scripted player
    // with a finger on each tray button.
    auto v = board();
    players::Game8Player player(runtime->runtime());
    const int64_t started = runtime->now();
    bool snapped = false;
    playRound(player, 60 * 600, [&](game_8::GameView&, int64_t) {
        // Mid-round: balls in the air, a clock on its way down.
        if (!snapped && runtime->now() - started > 6000 && v->thingLayer()->numChildren() >= 4 &&
            v->thingLayer()->getChildAt(0)->y() > 250) {
            snapped = true;
            snap("game_8");
        }
    });
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(snapped);
    EXPECT_EQ(topName(), "timeUp item");
    const int score = v->currentScore();
    const double played = static_cast<double>(runtime->now() - started) / 1000;
    std::cout << "game_8 scenario: score " << score << " of " << v->thrown() << " balls in " << played << " s\n";
    EXPECT_EQ(model().gameScore, score);
    EXPECT_EQ((*model().userVo.achData)[80001], score) << "every ball caught counts towards 80001";
    EXPECT_GT(played, 40) << "caught clocks kept the round going";
    snap("game_8-timeUp");

    // The extra time refused: the round ends with its score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    auto end = topScreen();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->get<int>("score"), model().gameScore);
    EXPECT_GE(model().changeSocreToStar(CODE, model().gameScore), 3) << "score " << model().gameScore;
    // The score counted up and its stars shown.
    advance(6000);
    snap("game_8-end");
}

}  // namespace
}  // namespace zorvik::testing
