// A round of game_7 in the whole program, headless: the selection screen swiped to game_7's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// round played by a scripted player who walks the chick to the nearest insect (with one press on a
// tree too far away), the time-up, the extra time refused, and the end screen with the score.
#include "../round/RoundFixture.h"
#include "Game7Board.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_7/GameSeven.h"
#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game7ScenarioTest : public GameRoundFixture<game_7::GameSeven, game_7::GameView, 10007, 7> {
protected:
    // A steady human pace (a player pressing much faster earns a wave's second sooner than the clock
    // spends it, and plays on for as long as the pace lasts).
    static constexpr int PRESS_MS = 350;

    // Hops towards the nearest insect until the time-up overlay comes; the third press goes to a
    // tree two columns away instead. From `snapAt` ms into the play, at the first hop with three
    // insects on the board, a picture of it. Gives the waves eaten.
    int playUntilTimeUp(int snapAt, const std::string& name) {
        int presses = 0, waves = 0;
        bool snapped = false;
        playTurns(1000, [&](game_7::GameView& b, int64_t played) {
            const int level = game_7::GameModel::getInstance().level;
            if (++presses == 3) {
                const auto at = b.chickPos();
                runtime->click(at.x < 700 ? at.x + 360 : at.x - 360, at.y);
            } else if (auto next = game_7::testing::nextHop(b)) {
                runtime->click(next->x, next->y);
            }
            // The picture mid-hop, the chick in the air, a whole wave in sight.
            if (!snapped && played >= snapAt && game_7::testing::insects(b).size() == 3 &&
                b.chick()->currentFrame() == game_7::GameView::HOP_FRAME) {
                snapped = true;
                advanceWithSnap(PRESS_MS, 60, name);
            } else {
                advance(PRESS_MS);
            }
            waves += game_7::GameModel::getInstance().level != level;
        });
        return waves;
    }
};

TEST_F(Game7ScenarioTest, FromItsCardThroughARoundOfHopsToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard("game_7-card"));

    // The first play: the help overlay over a board that waits for its first press.
    EXPECT_TRUE(board()->built());
    EXPECT_FALSE(board()->isClicked());
    snap("game_7-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(game_7::testing::insects(*board()).size(), 3u);

    const int64_t started = runtime->now();
    const int waves = playUntilTimeUp(6000, "game_7");
    ASSERT_TRUE(timeUp());
    EXPECT_EQ(topName(), "timeUp item");
    EXPECT_EQ(plays(game_7::GameView::SOUND_WRONG), 1) << "the one press on a tree too far away";
    EXPECT_GE(waves, 5) << "a player heading for the nearest insect eats wave after wave";
    // Every wave eaten added its second to the round.
    EXPECT_NEAR(static_cast<double>(runtime->now() - started), 20000.0 + 1000 * waves, 2 * PRESS_MS);
    EXPECT_EQ(model().gameScore, board()->currentScore());
    EXPECT_EQ(board()->currentScore(), board()->eatNum());
    EXPECT_EQ((*model().userVo.achData)[70001], board()->currentScore()) << "every insect counts towards 70001";
    snap("game_7-timeUp");

    // The extra time refused: the round ends with its score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_GE(model().changeSocreToStar(CODE, model().gameScore), 3)
        << "a player heading for the nearest insect earns three stars: score " << model().gameScore;
    std::cout << "game_7 scenario: score " << model().gameScore << ", waves " << waves << "\n";
    snap("game_7-end");
}

}  // namespace
}  // namespace zorvik::testing
