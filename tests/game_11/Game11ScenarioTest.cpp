// A player's first round of game_11, headless, on a save where the game is open: the selection
// screen on game_11's card (a heart spent), the loading screen, the help overlay of the first play,
// a whole round ridden by a scripted player who dodges the obstacles and steers for clocks and speed
// arrows, the time-up, and the end screen after the extra time is declined.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_11/GameEleven.h"
#include "game/miniGame/game_11/view/GameView.h"

#include <array>
#include <cmath>

namespace zorvik::testing {
namespace {

using game_11::GameView;

class Game11ScenarioTest : public GameRoundFixture<game_11::GameEleven, GameView, 10011, 6> {
protected:
    // How often the player looks at the road.
    static constexpr int LOOK_MS = 40;
    // Once the score is this high (the fifth star) the player lets the clocks go, so the round ends.
    static constexpr int ENOUGH = 260;

    static int laneOf(double y) {
        for (int i = 0; i < 3; ++i)
            if (GameView::LANE_Y[i] == y) return i;
        return -1;
    }
    void pressButton(const engine::MovieClipPtr& button) {
        auto box = button->getBounds(&runtime->stage());
        runtime->click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Looks at the nearest group still ahead of the chick (or beside it) and heads for the best lane
    // of it: never one with an obstacle, preferably one with an arrow or (until it has enough) a
    // clock, else the nearest free one.
    void steer() {
        auto b = board();
        const double reach = GameView::CHICK_X - 110;
        double nearest = 1e9;
        auto consider = [&](const engine::DisplayObjectPtr& t) {
            if (t->x() > reach && t->x() < nearest) nearest = t->x();
        };
        for (auto& e : b->roadElements()) consider(e);
        for (auto& a : b->arrowLayer()->children()) consider(a);
        if (nearest > 1280) return;
        std::array<int, 3> worth{1, 1, 1};  // 0 blocked, 1 free, 2 wanted
        for (auto& e : b->roadElements()) {
            if (e->x() != nearest || laneOf(e->y()) < 0) continue;
            if (GameView::isObstacle(e)) worth[laneOf(e->y())] = 0;
            else if (b->currentScore() < ENOUGH) worth[laneOf(e->y())] = 2;
            else worth[laneOf(e->y())] = 0;  // a clock left alone, so the round can end
        }
        for (auto& a : b->arrowLayer()->children())
            if (a->x() == nearest && laneOf(a->y()) >= 0) worth[laneOf(a->y())] = 2;
        const int here = laneOf(b->chickTargetY());
        int target = here;
        for (int lane = 0; lane < 3; ++lane) {
            const auto better = [&](int l, int than) {
                if (worth[l] != worth[than]) return worth[l] > worth[than];
                return std::abs(l - here) < std::abs(than - here);
            };
            if (better(lane, target)) target = lane;
        }
        if (target < here) pressButton(b->leftButton());
        if (target > here) pressButton(b->rightButton());
    }
};

TEST_F(Game11ScenarioTest, FromItsCardThroughARiddenRoundToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());

    // The first play: the help overlay over a round whose road stands still.
    EXPECT_FALSE(board()->isClicked());
    advance(500);
    snap("game_11-help");
    ASSERT_TRUE(press("continue"));
    advance(500);
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(board()->distance(), 0);

    // The first press, on the sky, sets off; then the player rides until time-up.
    runtime->click(640, 150);
    advance(1);
    ASSERT_TRUE(board()->isClicked());
    EXPECT_EQ(board()->chick()->currentFrame(), 2);
    bool snapped = false;
    const int64_t played = playTurns(20000, [&](GameView& b, int64_t before) {
        steer();
        advance(LOOK_MS);
        // Mid-round, a few seconds in, with a clock or an arrow coming along.
        const int64_t now = before + LOOK_MS;
        bool extra = false;
        for (auto& e : b.roadElements()) extra |= GameView::isClock(e) && e->x() < 1100 && e->x() > 500;
        for (auto& a : b.arrowLayer()->children()) extra |= a->x() < 1100 && a->x() > 500;
        if (!snapped && now >= 6000 && (extra || now >= 15000)) {
            snap("game_11");
            snapped = true;
        }
    });
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(snapped);
    EXPECT_EQ(topName(), "timeUp item");
    auto b = board();
    const int score = model().gameScore;
    EXPECT_EQ(score, b->currentScore());
    EXPECT_EQ(score, static_cast<int>(b->distance() / 600));
    EXPECT_GT(b->dodgedCount(), 20);
    EXPECT_EQ((*model().userVo.achData)[110001], b->dodgedCount()) << "every dodge counts towards 110001";
    EXPECT_GT(played, 25000) << "the clocks it rode into gave it more time";

    // The extra time declined: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd());
    EXPECT_EQ(model().gameScore, score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a dodging player earns three stars: score " << score;
    advance(3000);
    snap("game_11-end");
}

}  // namespace
}  // namespace zorvik::testing
