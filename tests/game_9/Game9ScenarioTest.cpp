// Duels of game_9 in the whole program, headless: the selection screen swiped to the duel's card
// (opened in the save), no heart spent, the loading screen, the help overlay of the first play over
// a countdown that waits, then a scripted pair of players pressing their chicks with two fingers at
// their own pace on the game's clock. The faster player pushes the other off the ring and the result
// page opens at once; "duel again" (still free) gives a match of two even players that the clock
// ends, through the time-up overlay, on the result page again.
#include "../round/RoundFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_9/GameNine.h"
#include "game/miniGame/game_9/view/GameView.h"
#include "game/ui/EndUI.h"
#include "main/players/Game9Player.h"

#include <iostream>

namespace zorvik::testing {
namespace {

using game_9::GameView;

class Game9ScenarioTest : public GameRoundFixture<game_9::GameNine, GameView, GameModule::DUEL_CODE, 14> {
protected:
    // The scripted pair of players, each pressing their own chick every `leftMs` / `rightMs` (the
    // right one starting `rightLater` ms after the left), until the match is over (the board gone,
    // or the time-up overlay up). A picture once both chicks have been pressed and stand in touch.
    // Gives the presses made by each.
    std::pair<int, int> duel(int leftMs, int rightMs, int rightLater = 0, const std::string& snapName = "") {
        players::Game9Player player(runtime->runtime(), leftMs, rightMs, rightLater);
        bool snapped = snapName.empty();
        for (int guard = 0; guard < 60 * 60; ++guard) {
            auto b = board();
            if (!b || timeUp() || b->ended()) break;
            player.frame();
            runtime->advanceFrames(1);
            if (!snapped && b->chick1()->currentFrame() == GameView::PRESSED_FRAME &&
                b->chick2()->currentFrame() == GameView::PRESSED_FRAME && b->chick2()->x() - b->chick1()->x() < 110) {
                snapped = true;
                snap(snapName);
            }
        }
        player.letGo();
        EXPECT_TRUE(snapped);
        return {player.leftPresses(), player.rightPresses()};
    }
    std::shared_ptr<EndUI> endPage() { return std::dynamic_pointer_cast<EndUI>(topScreen()); }
    int resultFrame() {
        auto end = endPage();
        auto r = end ? engine::testing::Headless::find(*end, "endUIMC.result_mc") : nullptr;
        auto clip = std::dynamic_pointer_cast<engine::MovieClip>(r);
        return clip ? clip->currentFrame() : 0;
    }
};

TEST_F(Game9ScenarioTest, FromItsCardThroughARingOutAndADuelTheClockEndsToTheResultPage) {
    data().writeMissionState(CODE - GlobalVars::MIN_GAME_CODE, 1);
    ASSERT_NO_FATAL_FAILURE(toSelection());

    // The duel's card, swiped to: a tap, no heart, the loading screen.
    swipeTo(PAGE);
    ASSERT_EQ(model().choseGamePage, PAGE);
    const int hearts = model().userVo.canPlayCount;
    ASSERT_NO_FATAL_FAILURE(tapCard(CODE, 0));
    ASSERT_TRUE(board()) << "the card leads to game_9 itself";
    EXPECT_EQ(model().userVo.canPlayCount, hearts) << "the duel costs no heart";
    EXPECT_TRUE(runner().starMeters().empty());

    // The first play: the help overlay over a countdown that waits on its 3.
    advance(4000);
    EXPECT_EQ(board()->prepareTimeCount(), 3);
    EXPECT_FALSE(board()->isStart());
    snap("game_9-help");
    ASSERT_TRUE(press("continue"));
    // The 2 just shown, before its fade begins.
    advance(1050);
    EXPECT_EQ(board()->prepareTimeCount(), 2);
    snap("game_9-countdown");
    advance(1950);
    ASSERT_TRUE(board()->isStart());

    // A quicker left player (a press every 100 ms) against a right one every 300 ms: the chicks meet,
    // and the left one pushes the right one off its edge well before the clock is out.
    const int64_t started = runtime->now();
    auto [left, right] = duel(100, 300, 0, "game_9");
    ASSERT_TRUE(board() && board()->ended());
    EXPECT_FALSE(timeUp());
    EXPECT_LT(runtime->now() - started, 10000);
    EXPECT_EQ(board()->result(), 1);
    std::cout << "game_9 ring-out after " << left << " left and " << right << " right presses, "
              << (runtime->now() - started) << " ms; the duel has no stars\n";
    // During the fall the board's pause and help buttons are no way into an overlay.
    runtime->click(1150, 50);
    runtime->click(995, 50);
    advance(300);
    ASSERT_EQ(step(), "endView");
    EXPECT_FALSE(runner().module);
    EXPECT_EQ(uiLayer().numChildren(), 1) << "the result page alone";
    EXPECT_EQ(model().gameScore, 1);
    EXPECT_EQ(topScreen()->get<int>("type"), 1);
    settle();
    EXPECT_EQ(resultFrame(), 1);
    EXPECT_EQ(plays("com.c.sound_star_5"), 1);
    snap("game_9-end");

    // Another duel, free again: two even players taking turns, a press each every 300 ms; they meet
    // and push to and fro, and the clock ends it through the time-up overlay.
    ASSERT_TRUE(press("restart"));
    advance(BgLoad::MIN_SHOW_MS + 1000);
    ASSERT_EQ(step(), "game");
    ASSERT_TRUE(board());
    EXPECT_EQ(model().userVo.canPlayCount, hearts);
    EXPECT_NE(topName(), "help") << "no help after the first play";
    for (int i = 0; i < 400 && !board()->isStart(); ++i) advance(10);
    ASSERT_TRUE(board()->isStart());
    const int64_t clockStart = runtime->now();
    duel(players::Game9Player::EVEN_MS, players::Game9Player::EVEN_MS, players::Game9Player::EVEN_MS / 2);
    ASSERT_TRUE(timeUp());
    EXPECT_EQ(topName(), "timeUp end");
    EXPECT_NEAR(static_cast<double>(runtime->now() - clockStart), 10000, 60) << "no extra time";
    const int result = board()->result();
    EXPECT_EQ(model().gameScore, result);
    snap("game_9-timeUp");
    goOn();
    settle();
    ASSERT_EQ(step(), "endView");
    EXPECT_EQ(topScreen()->get<int>("type"), 1);
    EXPECT_EQ(resultFrame(), result == 0 ? 3 : result);
    EXPECT_EQ(runner().count(), 5) << "no extra-time offer was used";
    snap("game_9-end-timeUp");

    ASSERT_TRUE(press("back"));
    settle();
    EXPECT_EQ(step(), "choseGameView");
}

}  // namespace
}  // namespace zorvik::testing
