// A round of game_3 in the whole program, headless: the selection screen swiped to game_3's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// round flipped by a scripted player who always presses a chick of the rarer colour, the time-up,
// the extra time refused, and the end screen with the score.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_3/GameThree.h"
#include "game/miniGame/game_3/model/GameModel.h"
#include "game/miniGame/game_3/view/GameView.h"
#include "main/players/Game3Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game3ScenarioTest : public GameRoundFixture<game_3::GameThree, game_3::GameView, 10003, 5> {
protected:
    // The scripted player flips until the time-up overlay comes; from `snapAt` ms into the play, a
    // picture of the board 50 ms after a press, its splash still bursting. Gives the grids cleared.
    int playUntilTimeUp(int snapAt = -1, const std::string& name = "") {
        players::Game3Player player(runtime->runtime());
        int clears = 0, level = game_3::GameModel::getInstance().level;
        bool snapped = snapAt < 0;
        playRound(player, 60 * 600, [&](game_3::GameView&, int64_t played) {
            clears += game_3::GameModel::getInstance().level != level;
            level = game_3::GameModel::getInstance().level;
            const int64_t since = runtime->now() - player.hands().lastDownAt();
            if (!snapped && played >= snapAt && since >= 50 && since < 70) {
                snapped = true;
                snap(name);
            }
        });
        EXPECT_TRUE(snapped);
        return clears;
    }
};

TEST_F(Game3ScenarioTest, FromItsCardThroughAFlippedRoundToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard("game_3-card"));

    // The first play: the help overlay over a grid that waits for its first press.
    EXPECT_TRUE(board()->built());
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(board()->chickArr().size(), 4u);
    advance(500);
    snap("game_3-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    const int clears = playUntilTimeUp(6000, "game_3");
    ASSERT_TRUE(timeUp());
    EXPECT_EQ(topName(), "timeUp item");
    EXPECT_GE(clears, 8) << "a player pressing the rarer colour clears grids briskly";
    EXPECT_EQ(model().gameScore, board()->currentScore());
    EXPECT_EQ((*model().userVo.achData)[30001], board()->currentScore()) << "every cleared grid's worth counts";
    snap("game_3-timeUp");

    // The extra time refused: the round ends with its score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_GE(model().changeSocreToStar(CODE, model().gameScore), 3)
        << "a player flipping the rarer colour earns three stars: score " << model().gameScore;
    std::cout << "game_3 scenario: score " << model().gameScore << ", grids " << clears << "\n";
    snap("game_3-end");
}

}  // namespace
}  // namespace zorvik::testing
