// A player's first round of game_14, headless, on a save where the game is open: the selection screen
// swiped to its card (a heart spent), the loading screen, the help overlay of the first play, a round
// flown by a scripted player who looks at the chick and the next gap every 60 ms and flaps when the
// chick sinks below the gap's middle, the time-up, and the end screen after the extra time is refused.
#include "../round/RoundFixture.h"
#include "Game14Board.h"

#include "game/miniGame/game_14/GameFourteen.h"
#include "game/miniGame/game_14/view/GameView.h"

namespace zorvik::testing {
namespace {

using game_14::GameView;

class Game14ScenarioTest : public GameRoundFixture<game_14::GameFourteen, GameView, 10014, 2> {
protected:
    // How often the player looks, and how far below the gap's middle the chick may sink first.
    static constexpr int LOOK_MS = 60;
    static constexpr double SINK = 40;

    void SetUp() override {
        RoundFixture::SetUp();
        game_14::testing::Game14Board::drainPool();
    }
    // The middle of the gap the chick flies into next: that of the oldest pair it has not yet left
    // behind; with none in sight, its start height.
    double target() {
        auto b = board();
        const auto chick = b->hitBox()->getBounds(&runtime->stage());
        const auto& pillars = b->pillarLayer()->children();
        for (size_t i = 0; i + 1 < pillars.size(); i += 2) {
            const auto& upper = pillars[i];
            if (upper->x() + upper->width() < chick.x) continue;
            return upper->y() + upper->height() + GameView::PILLAR_Y_SPACE / 2;
        }
        return GameView::CHICK_Y;
    }
    void look() {
        auto b = board();
        if (b->canClick() && b->chickSpeed() >= 0 && b->chick()->y() > target() + SINK) runtime->click(800, 500);
    }
};

TEST_F(Game14ScenarioTest, FromItsCardThroughARoundOfFlightToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a paused round whose chick hangs still.
    EXPECT_TRUE(board()->model()->isStop);
    advance(500);
    snap("game_14-help");
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());
    advance(1000);
    EXPECT_EQ(board()->chick()->y(), GameView::CHICK_Y);

    // The first press flaps and starts the clock; then the player flies until time-up.
    runtime->click(800, 500);
    ASSERT_TRUE(board()->isClicked());
    bool snapped = false;
    const int64_t played = playTurns(20000, [&](GameView& b, int64_t before) {
        look();
        advance(LOOK_MS);
        if (!snapped && before + LOOK_MS >= 6000 && b.clockLayer()->numChildren() > 0) {
            snap("game_14");
            snapped = true;
        }
    });
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(snapped);
    EXPECT_EQ(topName(), "timeUp item");
    const int score = board()->currentScore();
    EXPECT_EQ(model().gameScore, score);
    EXPECT_EQ((*model().userVo.achData)[140001], score) << "every pair passed counts towards 140001";
    EXPECT_EQ(model().getAchState(140003), score >= 30) << "30 pairs in one round";
    // Every third pair's clock taken kept the round going well past its 20 s.
    EXPECT_GT(played, 20000 + 5000 * (score / 3 - 1)) << "score " << score;

    // The extra time refused: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    auto end = topScreen();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->get<int>("score"), score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a watchful player earns three stars: score " << score;
    snap("game_14-end");
}

}  // namespace
}  // namespace zorvik::testing
