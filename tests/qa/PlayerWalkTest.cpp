// A player's whole walk through the game, headless, on a fresh save and the game's own art and
// sounds: the first-start intro, the start screen with the day's reward, the selection, game_1's
// card, the loading screen, the help of the first play, a round with a pause, a deactivation, a
// time-up, an extra time and the end screen, a restart, the way back to the selection and on to
// the shop, the achievements, the settings, the about page and the intro again; the back key on
// every screen as the screen flow answers it. A picture of every stop goes to build/screens/qa-*.png
// to be looked at; nothing on the road may be missing from the asset library or the sounds.
#include "../game_1/Game1Round.h"

#include <engine/Carrier.h>
#include <engine/Library.h>

#include "game/load/BgLoad.h"
#include "game/ui/EndUI.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/StopMenuUI.h"

#include <set>

namespace zorvik::testing {
namespace {

class PlayerWalkTest : public Game1Round {
protected:
    // The game's own sounds, so that a sound the road plays and nobody made shows.
    void beforeStart() override { engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR); }

    void shot(const std::string& name) { EXPECT_FALSE(runtime->savePng("qa-" + name).empty()) << name; }
    engine::ScriptedCarrier& carrier() { return dynamic_cast<engine::ScriptedCarrier&>(engine::carrier()); }
    // The back key, then the step it leads to once the change has run.
    void back(const std::string& expected) {
        backKey();
        settle();
        ASSERT_EQ(step(), expected) << "the back key";
    }
};

TEST_F(PlayerWalkTest, AFirstStartThroughARoundAndEveryScreenWithTheBackKey) {
    // ---- the first-start intro; the back key leaves it for the start screen ----
    ASSERT_EQ(step(), "animView");
    advance(3000);
    shot("01-intro");
    back("startView");

    // ---- the start screen with the day's reward; the back key asks for the exit and claims nothing ----
    auto start = std::dynamic_pointer_cast<StartBgUI>(ui().screen(UIManager::Kind::StartBg));
    ASSERT_TRUE(start && start->rewardPanel());
    shot("02-dailyReward");
    backKey();
    advance(100);
    EXPECT_EQ(carrier().exitArguments().size(), 1u);
    EXPECT_EQ(step(), "startView");
    EXPECT_TRUE(start->rewardPanel()) << "the back key does not claim or close the reward";
    ASSERT_TRUE(tapOn(start->rewardPanel()->panel()->getChildByName("btn_reward")));
    settle();
    EXPECT_FALSE(start->rewardPanel());
    EXPECT_EQ(model().userVo.canPlayCount, 15);
    shot("03-start");

    // ---- the selection; back to the start screen and in again ----
    go("next", "choseGameView");
    shot("04-selection");
    back("startView");
    go("next", "choseGameView");

    // ---- game_1's card: a heart, the loading screen (the back key does nothing there) ----
    ASSERT_TRUE(press("next"));
    EXPECT_EQ(model().userVo.canPlayCount, 14);
    advance(1000);
    shot("05-loading");
    backKey();
    EXPECT_EQ(step(), "");
    advance(BgLoad::MIN_SHOW_MS);
    ASSERT_EQ(step(), "game");
    ASSERT_TRUE(board());

    // ---- the help of the first play ----
    ASSERT_EQ(topName(), "help");
    shot("06-help");
    // At the first play game_1's board stands unpaused beneath the help: the back key opens the
    // pause menu above it, and continuing leaves the help to be read and closed.
    backKey();
    advance(300);
    ASSERT_EQ(topName(), "stopMenu");
    shot("07-helpThenPause");
    ASSERT_TRUE(press("continue"));
    advance(300);
    ASSERT_EQ(topName(), "help");
    ASSERT_TRUE(press("continue"));
    advance(300);
    EXPECT_FALSE(board()->isClicked()) << "the clock waits for the first press";

    // ---- a round: pops, the pause button's way by the back key, a deactivation ----
    play(6000);
    ASSERT_FALSE(timeUp());
    EXPECT_GT(board()->currentScore(), 0);
    shot("08-round");
    backKey();
    advance(300);
    ASSERT_EQ(topName(), "stopMenu");
    const int paused = board()->timeView()->totalTime();
    shot("09-pause");
    backKey();  // a paused round ignores it: one menu
    advance(2000);
    EXPECT_EQ(topName(), "stopMenu");
    EXPECT_EQ(board()->timeView()->totalTime(), paused) << "the pause is not charged";
    ASSERT_TRUE(press("continue"));
    play(2000);
    runtime->deactivate();
    advance(300);
    ASSERT_EQ(topName(), "stopMenu") << "losing the focus pauses the round";
    EXPECT_TRUE(board()->model()->isStop);
    EXPECT_EQ(data().storedRecord()->canPlayCount, 14) << "the store was flushed";
    runtime->activate();
    advance(300);
    EXPECT_EQ(topName(), "stopMenu") << "the menu stays after the focus comes back";
    shot("10-deactivated");
    ASSERT_TRUE(press("continue"));

    // ---- time-up: the overlay, the offer of an extra time for 3 clocks, the countdown ----
    playUntilTimeUp();
    advance(400);
    shot("11-timeUp");
    backKey();
    EXPECT_EQ(step(), "game");
    goOn();
    ASSERT_TRUE(runner().useClockPopUp());
    shot("12-useClock");
    backKey();
    ASSERT_TRUE(runner().useClockPopUp()) << "the back key does not answer the offer";
    ASSERT_TRUE(click(runner().useClockPopUp(), "btn_yes"));
    if (runner().timeIsAddPopUp()) {
        ASSERT_TRUE(click(runner().timeIsAddPopUp(), "btn_yes"));
    }
    ASSERT_TRUE(runner().countDownLayer());
    advance(1200);
    shot("13-countDown");
    runtime->deactivate();
    const std::string frozen = countDownShown();
    advance(3000);
    EXPECT_EQ(countDownShown(), frozen) << "the countdown waits while the game is away";
    runtime->activate();
    backKey();
    advance(3000);
    ASSERT_FALSE(runner().countDownLayer());
    EXPECT_EQ(clocks(), 0);
    EXPECT_FALSE(board()->model()->isStop);

    // ---- the second time-up: no clocks left, the clock offer refused, the end screen ----
    playUntilTimeUp();
    goOn();
    ASSERT_TRUE(runner().clockShopPopUp());
    shot("14-clockShop");
    ASSERT_NO_FATAL_FAILURE(decline(Offer::Shop));
    auto end = endScreen();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->score(), model().gameScore);
    EXPECT_GE(end->stars(), 3);
    ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
    advance(1000);
    shot("15-end");

    // ---- restart: a heart, the loading screen, a fresh round of the same game without the help ----
    const int hearts = model().userVo.canPlayCount;
    ASSERT_TRUE(press("restart"));
    EXPECT_EQ(model().userVo.canPlayCount, hearts - 1);
    advance(BgLoad::MIN_SHOW_MS + 1000);
    ASSERT_EQ(step(), "game");
    ASSERT_TRUE(board());
    EXPECT_NE(topName(), "help");
    EXPECT_EQ(board()->currentScore(), 0);
    play(3000);
    shot("16-secondRound");
    playUntilTimeUp();
    ASSERT_NO_FATAL_FAILURE(declineToEnd(Offer::Shop));
    ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
    advance(1000);

    // ---- the end screen's back key leads to the selection, which shows the earned stars ----
    back("choseGameView");
    shot("17-selectionAfterRounds");

    // ---- the shop from the selection goes back there ----
    go("shop", "shopView");
    shot("18-shop");
    back("choseGameView");
    back("startView");
    shot("19-startAfterRounds");

    // ---- achievements, settings, about, the intro again ----
    go("ach", "achView");
    shot("20-achievements");
    back("startView");
    go("set", "setView");
    shot("21-settings");
    go("info", "aboutView");
    shot("22-about");
    back("setView");
    go("anim", "animView");
    advance(2000);
    shot("23-introAgain");
    back("setView");
    back("startView");
    go("shop", "shopView");
    back("startView");

    // ---- the back key on the start screen only asks for the exit; the exit handler is hooked once ----
    backKey();
    advance(100);
    EXPECT_EQ(carrier().exitArguments().size(), 2u);
    EXPECT_TRUE(ui().exitHandlerHooked());
    EXPECT_EQ(step(), "startView");

    // Nothing on the road was missing: every symbol and picture was in the library and every
    // sound the road played was made.
    EXPECT_TRUE(engine::library().problems().empty()) << *engine::library().problems().begin();
    ASSERT_FALSE(engine::sound::played().empty());
    std::set<std::string> silent;
    for (const auto& r : engine::sound::played())
        if (!engine::Sound::exists(r.linkage)) silent.insert(r.linkage);
    EXPECT_TRUE(silent.empty()) << *silent.begin();
}

}  // namespace
}  // namespace zorvik::testing
