// A round of game_10 in the whole program, headless: the selection screen swiped to game_10's card
// (opened in the save), a heart spent, the loading screen, the help overlay of the first play, a
// round flown by a scripted player who steers the chick under the bubbles coming down, the
// time-up, the extra time refused, and the end screen with the score.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_10/GameTen.h"
#include "game/miniGame/game_10/model/GameModel.h"
#include "game/miniGame/game_10/view/GameView.h"

#include <iostream>

namespace zorvik::testing {
namespace {

class Game10ScenarioTest : public GameRoundFixture<game_10::GameTen, game_10::GameView, 10010, 9> {
protected:
    // How often the player taps a jet: two thumbs taking turns at a brisk pace.
    static constexpr int TAP_MS = 120;

    bool sawBalloon = false;
    // The x the chick should be under: the lowest bubble still coming down to it. A clock on its way
    // (which would give the round two more seconds, and at full speed one comes every two seconds) is
    // steered well clear of, so that the round ends on its own clock.
    static double aim(game_10::GameView& b) {
        const double lineY = b.chick()->y() + 40;
        engine::DisplayObjectPtr next;
        for (auto& item : b.itemLayer()->children()) {
            if (item->y() >= lineY) continue;
            if (game_10::GameView::isClock(item)) return item->x() < 640 ? item->x() + 330 : item->x() - 330;
            if (!next || item->y() > next->y()) next = item;
        }
        return next ? next->x() : b.chick()->x();
    }
    // Taps the jet that slides the chick towards its aim, every TAP_MS, until the time-up overlay
    // comes; the taps also keep the world climbing at full speed. A picture at `snapAt` ms.
    void playUntilTimeUp(int snapAt, const std::string& name) {
        bool snapped = false;
        playTurns(2000, [&](game_10::GameView& b, int64_t played) {
            const bool left = aim(b) < b.chick()->x();
            const auto& button = left ? b.leftButton() : b.rightButton();
            runtime->press(button->x(), button->y());
            if (!snapped && played >= snapAt && b.itemLayer()->numChildren() >= 3) {
                advance(TAP_MS / 2);
                snap(name);
                snapped = true;
                runtime->release(button->x(), button->y());
                advance(TAP_MS / 2);
            } else {
                runtime->release(button->x(), button->y());
                advance(TAP_MS);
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
