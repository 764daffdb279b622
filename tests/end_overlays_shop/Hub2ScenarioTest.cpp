// A player's walk through the hub's screens and a whole round of the scripted test game, from the
// selection screen to the end screen with a level-up, a restart and back to the selection, saving
// what the player sees along the way in build/screens/.
#include <engine/MovieClip.h>

#include "../round/RoundFixture.h"
#include "game/load/BgLoad.h"
#include "game/ui/EndUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/StopMenuUI.h"
#include "game/ui/TimeUpUI.h"

namespace zorvik::testing {
namespace {

class Hub2Scenario : public RoundFixture {
protected:
    void go(const std::string& label, const std::string& expected) {
        ASSERT_TRUE(press(label)) << label;
        settle();
        ASSERT_EQ(step(), expected) << "after " << label;
    }
    void shot(const std::string& name) { EXPECT_FALSE(runtime->savePng(name).empty()) << name; }
};

TEST_F(Hub2Scenario, TheHubScreensAndARoundToTheEndScreenWithALevelUp) {
    // The first-start intro, a little way in.
    ASSERT_EQ(step(), "animView");
    advance(3500);
    shot("animView");
    ASSERT_TRUE(press("back"));
    settle();
    ASSERT_EQ(step(), "startView");

    go("set", "setView");
    shot("setView");
    go("info", "aboutView");
    shot("aboutView");
    go("back", "setView");
    go("back", "startView");

    data().writeAchState(10001);
    data().writeAchState(20003);
    data().writeAchState(130002);
    go("ach", "achView");
    shot("achView");
    go("back", "startView");

    go("shop", "shopView");
    auto shop = std::dynamic_pointer_cast<ShopUI>(ui().screen(UIManager::Kind::Shop));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapOn(shop->card("card_8")));
    advance(300);
    shot("shopView");
    ASSERT_TRUE(tapOn(shop->buyPopUp().clip->getChildByName("btn_no")));
    go("back", "startView");
    go("next", "choseGameView");

    // A round of game_1's rules, a few points short of level 1. The first day's reward of 10 hearts
    // was claimed on the first tap of the start screen: 5 became 15.
    const int heartsBeforeRound = data().storedRecord()->canPlayCount;
    EXPECT_EQ(heartsBeforeRound, 15);
    data().addExp(8);
    enterRound(GAME_1);
    pressBoard();
    view()->setScore(44);
    auto menu = (game->stop(), std::dynamic_pointer_cast<StopMenuUI>(ui().screen(UIManager::Kind::StopMenu)));
    ASSERT_NE(menu, nullptr);
    advance(100);
    shot("stopMenu");
    ASSERT_TRUE(press("continue"));
    game->stop(true, false);
    ui().addHelpUI();
    shot("help");
    ASSERT_TRUE(press("continue"));

    setClocks(0);
    runOut();
    ASSERT_EQ(topName(), "timeUp item");
    advance(400);
    shot("timeUp");
    // No clocks for the extra time: the clock offer; refusing it ends the round.
    ASSERT_NO_FATAL_FAILURE(declineToEnd(Offer::Shop));
    auto end = std::dynamic_pointer_cast<EndUI>(ui().screen(UIManager::Kind::End));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->score(), 44);
    EXPECT_EQ(end->stars(), 3);
    EXPECT_EQ(clocks(), EndUI::LEVEL_UP_CLOCKS);
    EXPECT_EQ(data().storedRecord()->bestScore(0), 44);
    EXPECT_EQ(data().storedRecord()->missionState(1), 2);  // three stars open the second game

    // The count, the stars and the bar; the level-up pop-up opens at the bar's end.
    for (int frames = 0; frames < 1500 && !end->popUp(); ++frames) runtime->advanceFrames(1);
    ASSERT_TRUE(end->popUp());
    // The level-up's five hearts, granted once at the bar's end, on top of the day's reward: the
    // widget shows five hearts and the figure beyond them (20 - 5 = 15).
    const int heartsAfterBar = data().storedRecord()->canPlayCount;
    EXPECT_EQ(heartsAfterBar, heartsBeforeRound + EndUI::LEVEL_UP_HEARTS);
    EXPECT_EQ(model().userVo.canPlayCount, heartsAfterBar);
    ASSERT_GT(end->hearts()->countLayer()->numChildren(), 0);
    EXPECT_EQ(digits(end->hearts()->countLayer()->getChildAt(0)), std::to_string(heartsAfterBar - 5));
    advance(500);
    shot("endView_levelUp");
    while (end->popUp()) {
        ASSERT_TRUE(tapOn(end->popUp().clip->getChildByName("btn_close")));
        advance(500);
    }
    advance(1000);
    EXPECT_EQ(data().storedRecord()->canPlayCount, heartsAfterBar) << "closing the pop-ups grants nothing more";
    shot("endView");

    // Restart: a heart goes, then the loading screen and a fresh round of the same game.
    ASSERT_TRUE(press("restart"));
    EXPECT_EQ(data().storedRecord()->canPlayCount, heartsAfterBar - 1);
    EXPECT_EQ(step(), "");
    advance(BgLoad::MIN_SHOW_MS + 1000);
    ASSERT_EQ(step(), "game");
    // The loader made the real game_1 (or its stand-in); leave it for the selection.
    backKey();
    ASSERT_EQ(topName(), "stopMenu");
    go("selection", "choseGameView");
}

}  // namespace
}  // namespace zorvik::testing
