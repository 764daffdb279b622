// A player's walk through the hub's screens and a whole round of the scripted test game, from the
// selection screen to the end screen with a level-up, a restart and back to the selection, saving
// what the player sees along the way in build/screens/.
#include "../round/HubWalk.h"
#include "game/load/BgLoad.h"
#include "game/ui/EndUI.h"

#include <map>
#include <string>

namespace zorvik::testing {
namespace {

class Hub2Scenario : public HubWalkFixture {};

TEST_F(Hub2Scenario, TheHubScreensAndARoundToTheEndScreenWithALevelUp) {
    // The pictures taken on the way, named after the screen or overlay they show.
    const std::map<Stop, std::string> shots = {{Stop::Intro, "animView"},    {Stop::Settings, "setView"},
                                               {Stop::About, "aboutView"},   {Stop::Achievements, "achView"},
                                               {Stop::Shop, "shopView"},     {Stop::PauseMenu, "stopMenu"},
                                               {Stop::Help, "help"},         {Stop::TimeUp, "timeUp"},
                                               {Stop::UseClock, "useClock"}, {Stop::ClockAsk, "clockShopConfirm"}};
    int heartsBeforeRound = 0, heartsAfterBar = 0;
    ASSERT_NO_FATAL_FAILURE(walk([&](Stop stop) {
        if (auto shot = shots.find(stop); shot != shots.end()) snap(shot->second);
        auto end = endScreen();
        if (stop == Stop::Start) {
            data().writeAchState(10001);
            data().writeAchState(20003);
            data().writeAchState(130002);
        } else if (stop == Stop::Selection) {
            // A round of game_1's rules, a few points short of level 1. The first day's reward of
            // 10 hearts was claimed on the first tap of the start screen: 5 became 15.
            heartsBeforeRound = data().storedRecord()->canPlayCount;
            EXPECT_EQ(heartsBeforeRound, 15);
        } else if (stop == Stop::EndOpens) {
            EXPECT_EQ(end->score(), 44);
            EXPECT_EQ(end->stars(), 3);
            EXPECT_EQ(clocks(), EndUI::LEVEL_UP_CLOCKS);
            EXPECT_EQ(data().storedRecord()->bestScore(0), 44);
            EXPECT_EQ(data().storedRecord()->missionState(1), 2);  // three stars open the second game
        } else if (stop == Stop::LevelUp) {
            // The level-up's five hearts, granted once at the bar's end, on top of the day's reward:
            // the widget shows five hearts and the figure beyond them (20 - 5 = 15).
            heartsAfterBar = data().storedRecord()->canPlayCount;
            EXPECT_EQ(heartsAfterBar, heartsBeforeRound + EndUI::LEVEL_UP_HEARTS);
            EXPECT_EQ(model().userVo.canPlayCount, heartsAfterBar);
            ASSERT_GT(end->hearts()->countLayer()->numChildren(), 0);
            EXPECT_EQ(digits(end->hearts()->countLayer()->getChildAt(0)), std::to_string(heartsAfterBar - 5));
            advance(500);
            snap("endView_levelUp");
        } else if (stop == Stop::End) {
            advance(1000);
            EXPECT_EQ(data().storedRecord()->canPlayCount, heartsAfterBar) << "closing the pop-ups grants nothing more";
            snap("endView");
        }
    }));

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
