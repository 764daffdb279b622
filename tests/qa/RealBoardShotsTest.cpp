// The pictures that show the round's overlays and the end screen as a player sees them: over the
// board of a real game (game_1, entered from its card), and the end screen once its count-up, stars
// and bar have finished. They go to build/screens/real-*.png.
#include "../round/RoundFixture.h"
#include "game/ui/EndUI.h"

namespace zorvik::testing {
namespace {

class RealBoardShots : public RoundFixture {};

TEST_F(RealBoardShots, TheOverlaysOverGame1sBoardAndTheEndScreenAtRest) {
    ASSERT_NO_FATAL_FAILURE(enterFromCard(GAME_1, 0));
    advance(500);
    snap("real-help");
    ASSERT_TRUE(press("continue"));
    // The round's clock starts at the first touch of the board.
    pressBoard();
    advance(3000);
    ASSERT_EQ(step(), "game");

    backKey();
    ASSERT_EQ(topName(), "stopMenu");
    advance(300);
    snap("real-stopMenu");
    ASSERT_TRUE(press("continue"));
    ASSERT_NE(topName(), "stopMenu");

    for (int frames = 0; frames < 60 * 70 && !timeUp(); ++frames) runtime->advanceFrames(1);
    ASSERT_TRUE(timeUp());
    advance(400);
    snap("real-timeUp");
    ASSERT_NO_FATAL_FAILURE(declineToEnd());

    auto end = std::dynamic_pointer_cast<EndUI>(ui().screen(UIManager::Kind::End));
    ASSERT_NE(end, nullptr);
    // The count-up, the stars and the bar take a few seconds; then the screen is at rest.
    for (int frames = 0; frames < 60 * 20 && (end->barRunning() || frames < 60 * 6); ++frames)
        runtime->advanceFrames(1);
    EXPECT_FALSE(end->barRunning());
    while (end->popUp()) {
        ASSERT_TRUE(tapOn(end->popUp().clip->getChildByName("btn_close")));
        advance(500);
    }
    advance(1000);
    snap("real-end");
}

}  // namespace
}  // namespace zorvik::testing
