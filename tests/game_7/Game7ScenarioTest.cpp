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
#include "main/players/Game7Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game7ScenarioTest : public GameRoundFixture<game_7::GameSeven, game_7::GameView, 10007, 7> {
protected:
    static constexpr int PRESS_MS = players::Game7Player::PRESS_MS;

    // The scripted player hops until the time-up overlay comes. From `snapAt` ms into the play, a
    // picture 60 ms after a press, the chick in the air mid-hop, a whole wave in sight. Gives the
    // waves eaten.
    int playUntilTimeUp(int snapAt, const std::string& name) {
        players::Game7Player player(runtime->runtime());
        int waves = 0, level = game_7::GameModel::getInstance().level;
        bool snapped = false;
        playRound(player, 60 * 600, [&](game_7::GameView& b, int64_t played) {
            waves += game_7::GameModel::getInstance().level != level;
            level = game_7::GameModel::getInstance().level;
            const int64_t since = runtime->now() - player.hands().lastDownAt();
            if (!snapped && played >= snapAt && since >= 60 && since < 77 && game_7::testing::insects(b).size() == 3 &&
                b.chick()->currentFrame() == game_7::GameView::HOP_FRAME) {
                snapped = true;
                snap(name);
            }
        });
        EXPECT_TRUE(snapped);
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
