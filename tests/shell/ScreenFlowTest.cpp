// The screen flow: openers, fades, the event and back-key tables, the loading screen's floor and the
// first play of a game.
#include "ShellFixture.h"

#include <engine/MovieClip.h>

#include "game/load/BgLoad.h"
#include "game/ui/placeholder/PlaceholderGame.h"
#include "sound/SoundManager.h"

namespace zorvik::testing {
namespace {

class ScreenFlowTest : public ShellFixture {
protected:
    // The first card plays the stand-in game (game_1's own rounds are tested with game_1).
    StandInGame standIn{"com.game.miniGame.game_1.GameOne", 10001};
    // From the first-start intro to the start screen.
    void leaveIntro() {
        backKey();
        settle();
        ASSERT_EQ(step(), "startView");
    }
    void go(const std::string& label, const std::string& expectedStep) {
        ASSERT_TRUE(press(label)) << label;
        settle();
        ASSERT_EQ(step(), expectedStep) << "after " << label;
        ASSERT_EQ(topName(), expectedStep);
    }
    void loadFirstGame() {
        go("next", "choseGameView");
        ASSERT_TRUE(press("next"));
        advance(BgLoad::MIN_SHOW_MS + 1000);
        ASSERT_EQ(step(), "game");
    }
};

TEST_F(ScreenFlowTest, FirstStartOpensTheIntroAndLeavingItGoesToTheStartScreen) {
    EXPECT_EQ(step(), "animView");
    EXPECT_EQ(topName(), "animView");
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_ANIM);
    EXPECT_FALSE(Game::getInstance().userData().storedRecord()->isOnce);
    EXPECT_TRUE(model().userVo.isOnce);
    EXPECT_FALSE(press("back"));  // the intro is still fading in from black
    settle();
    ASSERT_TRUE(press("back"));
    EXPECT_EQ(step(), "");  // the change has begun
    settle();
    EXPECT_EQ(step(), "startView");
    EXPECT_EQ(topName(), "startView");
    EXPECT_EQ(uiLayer().numChildren(), 1);  // the intro is gone
    EXPECT_FALSE(model().userVo.isOnce);
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_BG);
}

TEST_F(ScreenFlowTest, ASecondStartOpensTheStartScreenDirectly) {
    restart();
    EXPECT_EQ(step(), "startView");
    EXPECT_EQ(topName(), "startView");
}

TEST_F(ScreenFlowTest, AnIntroOpenedFromTheSettingsGoesBackToTheSettings) {
    leaveIntro();
    go("set", "setView");
    go("anim", "animView");
    backKey();
    settle();
    EXPECT_EQ(step(), "setView");
}

TEST_F(ScreenFlowTest, EveryStepsBackAnswer) {
    leaveIntro();
    struct Case {
        std::vector<std::pair<std::string, std::string>> path;  // buttons pressed from the start screen
        std::string backTo;
    };
    const std::vector<Case> cases = {
        {{{"set", "setView"}}, "startView"},
        {{{"ach", "achView"}}, "startView"},
        {{{"shop", "shopView"}}, "startView"},
        {{{"next", "choseGameView"}}, "startView"},
        {{{"next", "choseGameView"}, {"shop", "shopView"}}, "choseGameView"},
        {{{"set", "setView"}, {"info", "aboutView"}}, "setView"},
        {{{"set", "setView"}, {"team", "aboutView"}}, "setView"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path.back().second);
        for (auto& [label, to] : c.path) go(label, to);
        backKey();
        settle();
        EXPECT_EQ(step(), c.backTo);
        // The back buttons answer the same way.
        if (step() != "startView") {
            go("back", "startView");
        }
        ASSERT_EQ(step(), "startView");
        EXPECT_EQ(uiLayer().numChildren(), 1);
    }
}

TEST_F(ScreenFlowTest, InfoAndTeamBothOpenTheAboutPageTwo) {
    leaveIntro();
    for (const char* label : {"info", "team"}) {
        go("set", "setView");
        go(label, "aboutView");
        EXPECT_EQ(ui().aboutPage(), 2);
        auto intro = std::dynamic_pointer_cast<engine::MovieClip>(findNamed(*topScreen(), "intro"));
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->currentFrame(), 2);
        go("back", "setView");
        go("back", "startView");
    }
}

TEST_F(ScreenFlowTest, BackDuringAScreenChangeIsIgnored) {
    leaveIntro();
    ASSERT_TRUE(press("set"));
    advance(100);
    backKey();  // the step is empty while the change runs
    EXPECT_EQ(step(), "");
    settle();
    EXPECT_EQ(step(), "setView");
    EXPECT_EQ(uiLayer().numChildren(), 1);
}

TEST_F(ScreenFlowTest, CoversTakeThePressesWhileAScreenFades) {
    leaveIntro();
    ASSERT_TRUE(press("set"));
    advance(100);
    EXPECT_FALSE(press("ach"));  // the fading cover lies over the start screen's buttons
    settle();
    EXPECT_EQ(step(), "setView");
    ASSERT_TRUE(press("back"));
    advance(200 + 100);  // the start screen is fading in from black
    EXPECT_FALSE(press("shop"));
    settle();
    EXPECT_TRUE(press("shop"));
}

TEST_F(ScreenFlowTest, TwoEventsOfAScreenInOneTurnChangeItOnce) {
    leaveIntro();
    auto start = ui().screen(UIManager::Kind::StartBg);
    start->dispatchEvent(engine::Event("set"));
    start->dispatchEvent(engine::Event("shop"));
    settle();
    EXPECT_EQ(step(), "setView");
    EXPECT_EQ(uiLayer().numChildren(), 1);
}

TEST_F(ScreenFlowTest, OpeningTheAchievementsEmptiesTheBadgeList) {
    leaveIntro();
    Game::getInstance().userData().pushUnclickedAch(10001);
    go("ach", "achView");
    EXPECT_TRUE(model().userVo.getAchUnclickedArr->empty());
    EXPECT_EQ(model().userVo.getAchUnclickedArr, Game::getInstance().userData().storedRecord()->getAchUnclickedArr);
}

TEST_F(ScreenFlowTest, TheLoadingScreenHandsTheGameOverNoSoonerThanTwoSeconds) {
    leaveIntro();
    go("next", "choseGameView");
    ASSERT_TRUE(press("next"));
    auto& layers = LayerManger::getInstance();
    EXPECT_EQ(step(), "");
    EXPECT_EQ(uiLayer().numChildren(), 0);  // the selection went at once
    ASSERT_EQ(layers.backLayer()->numChildren(), 1);
    advance(BgLoad::MIN_SHOW_MS - 10);
    EXPECT_EQ(layers.gameLayer()->numChildren(), 0);
    EXPECT_FALSE(GameModule::getInstance().module);
    backKey();  // nothing answers during the loading screen
    EXPECT_EQ(step(), "");
    advance(10);
    // Now the loading screen darkens over 0.2 s.
    EXPECT_EQ(layers.gameLayer()->numChildren(), 0);
    advance(100);
    EXPECT_EQ(layers.gameLayer()->numChildren(), 0);
    advance(150);
    EXPECT_EQ(layers.backLayer()->numChildren(), 0);
    ASSERT_EQ(layers.gameLayer()->numChildren(), 1);
    EXPECT_TRUE(GameModule::getInstance().module);
    EXPECT_EQ(step(), "game");
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_MISSION_1);
}

TEST_F(ScreenFlowTest, ALoadOfACardWithNoGameReturnsToTheSelection) {
    leaveIntro();
    go("next", "choseGameView");
    // The selection screen never sends the coming-soon card on; the flow must still cope if asked.
    model().currentGameCode = 10016;
    auto screen = uiLayer().getChildAt(uiLayer().numChildren() - 1);
    ASSERT_TRUE(screen);
    screen->dispatchEvent(engine::Event("next"));
    advance(BgLoad::MIN_SHOW_MS + 1000);
    EXPECT_EQ(step(), "choseGameView");
    EXPECT_FALSE(GameModule::getInstance().module);
    EXPECT_EQ(LayerManger::getInstance().gameLayer()->numChildren(), 0);
    EXPECT_EQ(LayerManger::getInstance().backLayer()->numChildren(), 0);
}

TEST_F(ScreenFlowTest, FirstPlayOpensTheHelpOverAPausedRoundAndSavesThePlayedFlag) {
    leaveIntro();
    loadFirstGame();
    EXPECT_EQ(model().userVo.isPlayed(0), 1);
    EXPECT_EQ(topName(), "help");
    auto game = std::dynamic_pointer_cast<PlaceholderGame>(GameModule::getInstance().module);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->isStop());
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(game->isStop());
    EXPECT_EQ(uiLayer().numChildren(), 0);
    // Back to the selection through the pause menu; the second play opens no help.
    backKey();
    ASSERT_EQ(topName(), "stopMenu");
    ASSERT_TRUE(press("selection"));
    settle();
    EXPECT_EQ(step(), "choseGameView");
    EXPECT_FALSE(GameModule::getInstance().module);
    ASSERT_TRUE(press("next"));
    advance(BgLoad::MIN_SHOW_MS + 1000);
    EXPECT_EQ(step(), "game");
    EXPECT_EQ(uiLayer().numChildren(), 0);
}

TEST_F(ScreenFlowTest, BackInARoundOpensOnePauseMenu) {
    leaveIntro();
    loadFirstGame();
    ASSERT_TRUE(press("continue"));  // the first play's help
    backKey();
    backKey();
    int menus = 0;
    for (auto& c : uiLayer().children())
        if (auto s = std::dynamic_pointer_cast<Screen>(c); s && s->name() == "stopMenu") ++menus;
    EXPECT_EQ(menus, 1);
}

TEST_F(ScreenFlowTest, EndScreenRestartReloadsAndItsShopReturnsToTheSelection) {
    leaveIntro();
    loadFirstGame();
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(press("score +10"));
    ASSERT_TRUE(press("time up"));
    settle();
    ASSERT_EQ(step(), "endView");
    EXPECT_EQ(topScreen()->get<int>("score"), 10);
    EXPECT_EQ(LayerManger::getInstance().gameLayer()->numChildren(), 0);
    // Restart: the loading screen again, then a fresh round of the same game.
    ASSERT_TRUE(press("restart"));
    EXPECT_EQ(step(), "");
    EXPECT_EQ(LayerManger::getInstance().backLayer()->numChildren(), 1);
    advance(BgLoad::MIN_SHOW_MS + 1000);
    EXPECT_EQ(step(), "game");
    ASSERT_TRUE(press("time up"));
    settle();
    go("shop", "shopView");
    go("back", "choseGameView");
    // End screen's back goes to the selection too.
    ASSERT_TRUE(press("next"));
    advance(BgLoad::MIN_SHOW_MS + 1000);
    ASSERT_TRUE(press("time up"));
    settle();
    backKey();
    settle();
    EXPECT_EQ(step(), "choseGameView");
}

TEST_F(ScreenFlowTest, AScreenThatDestroyedItselfIsDestroyedAgainByTheFlowSafely) {
    leaveIntro();
    loadFirstGame();
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(press("time up"));
    settle();
    ASSERT_EQ(step(), "endView");
    // The end screen goes first and then asks for the restart; the loader destroys it again.
    auto end = ui().screen(UIManager::Kind::End);
    ASSERT_TRUE(end);
    end->destroy();
    EXPECT_TRUE(end->destroyed());
    EXPECT_EQ(end->numChildren(), 0);
    end->dispatchEvent(engine::Event("restart"));
    EXPECT_EQ(uiLayer().numChildren(), 0);
    advance(BgLoad::MIN_SHOW_MS + 1000);
    EXPECT_EQ(step(), "game");
    // Overlays too: the help overlay destroyed by hand and then replaced by the next one.
    ui().addHelpUI();
    auto help = ui().screen(UIManager::Kind::Help);
    help->destroy();
    ui().addHelpUI();
    EXPECT_TRUE(help->destroyed());
    EXPECT_NE(ui().screen(UIManager::Kind::Help), help);
    EXPECT_EQ(topName(), "help");
}

}  // namespace
}  // namespace zorvik::testing
