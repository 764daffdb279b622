// The whole program, headless: from the start screen through the day's reward to the selection, a
// swipe to a locked card, its opening through the offer, and its start behind the loading screen.
#include "../shell/ShellFixture.h"

#include "game/load/BgLoad.h"
#include "game/miniGame/game_2/GameTwo.h"
#include "game/ui/CanPlayCountUI.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/StartBgUI.h"

namespace zorvik::testing {
namespace {

class HubScenarioTest : public ShellFixture {
protected:
    void snap(const std::string& name) { EXPECT_FALSE(runtime->savePng(name).empty()) << name; }
    template <class F>
    bool until(F cond, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !cond(); ++i) runtime->advanceFrames(1);
        return cond();
    }
};

TEST_F(HubScenarioTest, FromTheDailyRewardToALockedGameOpenedAndStarted) {
    settle();
    backKey();  // leave the first start's intro
    settle();
    ASSERT_EQ(step(), "startView");
    auto start = std::dynamic_pointer_cast<StartBgUI>(ui().screen(UIManager::Kind::StartBg));
    ASSERT_TRUE(start);

    // The first day's reward: ten hearts.
    auto panel = start->rewardPanel();
    ASSERT_TRUE(panel);
    snap("loginReward");
    ASSERT_TRUE(tapOn(panel->panel()->getChildByName("btn_reward")));
    EXPECT_FALSE(start->rewardPanel());
    EXPECT_EQ(model().userVo.canPlayCount, 15);
    EXPECT_EQ(model().userVo.day, 1);
    runtime->advanceFrames(30);
    snap("startView");

    // To the selection.
    ASSERT_TRUE(tapOn(start->back()->getChildByName("mc_start")));
    settle();
    ASSERT_EQ(step(), "choseGameView");
    auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame));
    ASSERT_TRUE(chose);
    EXPECT_EQ(chose->currentCode(), 10001);
    runtime->advanceFrames(30);
    snap("choseGameView");

    // A swipe to the second card, still locked.
    runtime->drag({900, 420}, {520, 420}, 10, 1);
    settle();
    EXPECT_EQ(model().choseGamePage, 1);
    EXPECT_EQ(chose->currentCode(), 10002);
    ASSERT_EQ(chose->card(1)->currentFrame(), 2);

    // Tapped: the lock shakes and the offers open; this game, confirmed.
    ASSERT_TRUE(tapOn(chose->card(1)));
    ASSERT_TRUE(chose->choicePopUp());
    advance(300);
    snap("choseUnlock");
    ASSERT_TRUE(tapOn(chose->choicePopUp()->getChildByName("btn_1")));
    ASSERT_TRUE(chose->confirmPopUp());
    advance(300);
    snap("choseUnlockConfirm");
    ASSERT_TRUE(tapOn(chose->confirmPopUp()->getChildByName("btn_yes")));
    EXPECT_FALSE(chose->choicePopUp());
    EXPECT_FALSE(chose->confirmPopUp());
    EXPECT_EQ(Game::getInstance().userData().storedRecord()->missionStateArr->at(1), 1);
    ASSERT_TRUE(until([&] { return chose->card(1)->currentFrame() == 1; }));

    // Started: a heart goes, then the loading screen, then the game.
    ASSERT_TRUE(tapOn(chose->card(1)));
    EXPECT_EQ(model().userVo.canPlayCount, 14);
    ASSERT_TRUE(until([&] { return step().empty(); }));
    EXPECT_EQ(model().currentGameCode, 10002);
    EXPECT_EQ(uiLayer().numChildren(), 0);
    EXPECT_EQ(LayerManger::getInstance().backLayer()->numChildren(), 1);  // the loading screen
    advance(BgLoad::MIN_SHOW_MS + 1000);
    ASSERT_EQ(step(), "game");
    ASSERT_TRUE(std::dynamic_pointer_cast<game_2::GameTwo>(GameModule::getInstance().module)) << "game_2 itself";
    EXPECT_EQ(LayerManger::getInstance().backLayer()->numChildren(), 0);

    // And a second start reads it all back.
    restart();
    settle();
    EXPECT_EQ(step(), "startView");
    EXPECT_EQ(model().userVo.canPlayCount, 14);
    EXPECT_EQ(model().userVo.missionState(1), 1);
    auto again = std::dynamic_pointer_cast<StartBgUI>(ui().screen(UIManager::Kind::StartBg));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->rewardPanel());  // claimed today
}

}  // namespace
}  // namespace zorvik::testing
