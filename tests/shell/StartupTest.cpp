// Start-up and the application's lifecycle: the stage and its scale, the carrier's sound answer,
// deactivation and activation, exiting, and the exit confirmation.
#include <engine/Carrier.h>
#include <engine/Sound.h>

#include "ShellFixture.h"
#include "game/load/BgLoad.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

#include <fstream>

namespace zorvik::testing {
namespace {

using Answer = engine::ScriptedCarrier::SoundAnswer;

// Each start gets a carrier that answers the sound question from a script. The tests then compare
// SoundManager's live switches, the model's switches and the save file on disk, which can differ
// from one another.
class StartupTest : public ShellFixture {
protected:
    // Makes a new carrier for each start, so its recorded inits, queries and exit arguments count
    // from that start.
    void beforeStart() override {
        carrier = std::make_shared<engine::ScriptedCarrier>();
        carrier->setSoundAnswer(soundAnswer);
        engine::setCarrier(carrier);
    }
    void startAgainWith(Answer answer) {
        soundAnswer = answer;
        restart();
    }
    // Reads the file rather than the store, so a write not yet flushed does not show.
    nlohmann::json onDisk() {
        std::ifstream in(Game::getInstance().userData().store()->filePath());
        return nlohmann::json::parse(in).at("userVo");
    }
    // One back press leaves the opening animation. A failed ASSERT in here ends the helper but not
    // the test that called it; the same holds for intoARound().
    void toStartScreen() {
        settle();
        backKey();
        settle();
        ASSERT_EQ(step(), "startView");
    }
    // Needs a save in which the game has not been played, since it presses the button of the help
    // shown on the first play. The wait covers the loading screen's minimum time plus a second.
    void intoARound() {
        toStartScreen();
        ASSERT_TRUE(press("next"));
        settle();
        ASSERT_TRUE(press("next"));
        advance(BgLoad::MIN_SHOW_MS + 1000);
        ASSERT_TRUE(press("continue"));  // the first play's help
        ASSERT_EQ(step(), "game");
    }
    int openMenus() {
        int n = 0;
        // Looks at the direct children of uiLayer; a menu nested deeper or on another layer is not
        // counted.
        for (auto& c : uiLayer().children())
            if (auto s = std::dynamic_pointer_cast<Screen>(c); s && s->name() == "stopMenu") ++n;
        return n;
    }

    Answer soundAnswer = Answer::Yes;
    std::shared_ptr<engine::ScriptedCarrier> carrier;
};

TEST_F(StartupTest, TheGameFadesInAndBuildsFiveLayers) {
    auto& game = Game::getInstance();
    ASSERT_EQ(game.numChildren(), 5);
    const char* names[] = {"backLayer", "gameLayer", "uiLayer", "popLayer", "topLayer"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game.getChildAt(i)->name(), names[i]);
    // Has to be read before any time passes; 250 ms later the fade is over.
    EXPECT_LT(game.alpha(), 0.5);
    advance(250);
    EXPECT_DOUBLE_EQ(game.alpha(), 1.0);
    EXPECT_EQ(carrier->inits().size(), 1u);
    EXPECT_EQ(carrier->soundQueries(), std::vector<std::string>{Game::SOUND_QUERY_CODE});
}

// The layout is 1280 by 800 and each axis is scaled on its own: 2560/1280 = 2, 640/1280 = 0.5 and
// 1000/800 = 1.25, so proportions are not kept.
TEST_F(StartupTest, TheGameIsStretchedToTheStageNowAndOnEveryResize) {
    shutdown();
    boot(2560, 800);
    EXPECT_DOUBLE_EQ(Game::getInstance().scaleX(), 2.0);
    EXPECT_DOUBLE_EQ(Game::getInstance().scaleY(), 1.0);
    runtime->stage().resize(1280, 800);
    EXPECT_DOUBLE_EQ(Game::getInstance().scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(Game::getInstance().scaleY(), 1.0);
    runtime->stage().resize(640, 1000);
    EXPECT_DOUBLE_EQ(Game::getInstance().scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(Game::getInstance().scaleY(), 1.25);
    EXPECT_EQ(GlobalVars::STAGE_WIDTH, 640);
    EXPECT_EQ(GlobalVars::STAGE_HEIGHT, 1000);
}

TEST_F(StartupTest, TheCarriersYesTurnsEverythingOnWithoutStoringIt) {
    // The save's switches both off; the answer still decides.
    GameModel::getInstance().setBgMusicState = false;
    GameModel::getInstance().setGameMusicState = false;
    // Puts both false switches into the save record, so finding them false in the file after the
    // restart shows that the answer is not written back.
    Game::getInstance().userData().setSoundLuck();
    startAgainWith(Answer::Yes);
    EXPECT_TRUE(SoundManager::bgMusicState());
    EXPECT_TRUE(SoundManager::gameMusicState());
    EXPECT_TRUE(model().setBgMusicState);
    EXPECT_TRUE(model().setGameMusicState);
    EXPECT_EQ(onDisk().at("soundLuck"), nlohmann::json({false, false}));
    ASSERT_TRUE(SoundManager::musicChannel());
    EXPECT_EQ(SoundManager::musicChannel()->volume(), 1.0);
}

TEST_F(StartupTest, AnyOtherAnswerTurnsEverythingOffAndSilenceLeavesItOff) {
    for (Answer answer : {Answer::No, Answer::Silent}) {
        startAgainWith(answer);
        advance(100);
        EXPECT_FALSE(SoundManager::bgMusicState());
        EXPECT_FALSE(SoundManager::gameMusicState());
        EXPECT_FALSE(model().setBgMusicState);
        EXPECT_FALSE(model().setGameMusicState);
    }
    // Answers with other codes are not the sound answer.
    carrier->sendStatus("somethingElse", std::string(Game::SOUND_QUERY_CODE) + ":yes");
    advance(1);
    EXPECT_FALSE(SoundManager::bgMusicState());
    // The same text as before, now under the expected code: a late answer still turns the sound on
    // after silence.
    carrier->sendStatus(Game::SOUND_QUERY_CODE, std::string(Game::SOUND_QUERY_CODE) + ":yes");
    advance(1);
    EXPECT_TRUE(SoundManager::bgMusicState());
}

TEST_F(StartupTest, AnActivateRightAfterStartUpChangesNothing) {
    advance(100);
    // Clears the start-up's own music from the list, so that anything found in it comes from
    // activate().
    engine::sound::clearPlayed();
    runtime->activate();
    advance(1);
    EXPECT_TRUE(engine::sound::played().empty());
    EXPECT_EQ(step(), "animView");
}

TEST_F(StartupTest, DeactivationPausesTheRoundFlushesAndActivationResumesTheMusic) {
    intoARound();
    Game::getInstance().userData().addAchCount(10001, 4);  // written without a flush
    advance(1500);
    runtime->deactivate();
    // Checked with no time advanced: the menu, the switches and the flush are done by the time
    // deactivate() returns.
    EXPECT_EQ(openMenus(), 1);
    EXPECT_FALSE(SoundManager::bgMusicState());
    EXPECT_FALSE(SoundManager::gameMusicState());
    EXPECT_EQ(SoundManager::currentTrack(), "");
    // The resumed track has to start from this place, so it is read before activate() starts the
    // music again.
    const double at = SoundManager::lastDePosition();
    EXPECT_GT(at, 1000);
    EXPECT_EQ(onDisk().at("achData").at("10001"), 4);
    runtime->deactivate();  // the round is paused already: no second menu
    EXPECT_EQ(openMenus(), 1);
    engine::sound::clearPlayed();
    runtime->activate();
    ASSERT_EQ(engine::sound::played().size(), 1u);
    EXPECT_EQ(engine::sound::played()[0].linkage, SoundManager::SOUND_MISSION_1);
    EXPECT_NEAR(engine::sound::played()[0].fromMs, at, 1);
    EXPECT_TRUE(SoundManager::bgMusicState());
    EXPECT_EQ(SoundManager::musicChannel()->volume(), 1.0);
    EXPECT_EQ(openMenus(), 1);  // the round stays paused
}

TEST_F(StartupTest, ActivationKeepsASwitchThatIsOffOff) {
    advance(10);
    model().setGameMusicState = false;
    runtime->deactivate();
    runtime->activate();
    // deactivate() turns both live switches off but leaves the model's alone; activate() restores
    // them from the model, so effects stay off.
    EXPECT_TRUE(SoundManager::bgMusicState());
    EXPECT_FALSE(SoundManager::gameMusicState());
}

TEST_F(StartupTest, ExitingStopsTheMusicAndFlushesTheSave) {
    advance(10);
    // This writer does not flush, so it is exiting() that brings the value into the file.
    Game::getInstance().userData().pushUnclickedAch(20002);
    runtime->exiting();
    EXPECT_EQ(SoundManager::currentTrack(), "");
    EXPECT_EQ(onDisk().at("getAchUnclickedArr"), nlohmann::json({20002}));
}

TEST_F(StartupTest, TheBackKeyNeverClosesTheApplicationByItself) {
    settle();
    EXPECT_TRUE(runtime->pressBack());  // the default action is suppressed
    EXPECT_FALSE(runtime->runtime().quitRequested());
}

TEST_F(StartupTest, TwoBackPressesOnTheStartScreenAskTwiceAndHookTheExitHandlerOnce) {
    toStartScreen();
    backKey();
    backKey();
    EXPECT_EQ(carrier->exitArguments(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(ui().exitHandlerHooked());
    EXPECT_EQ(step(), "startView");
    // A refusal leaves the player on the start screen.
    carrier->answerExit(false);
    advance(1);
    EXPECT_FALSE(runtime->runtime().quitRequested());
    EXPECT_EQ(step(), "startView");
    // The confirmation quits, with the save made durable first.
    Game::getInstance().userData().addAchCount(30001, 2);
    int quits = 0;
    auto c = runtime->runtime().application().addEventListener("exiting", [&](engine::Event&) { ++quits; });
    carrier->answerExit(true);
    advance(1);
    EXPECT_TRUE(runtime->runtime().quitRequested());
    EXPECT_EQ(onDisk().at("achData").at("30001"), 2);
    // The listener captures the local quits by reference and must be gone before it is.
    c.disconnect();
}

TEST_F(StartupTest, TheAchievementLayerTakesNoPresses) {
    toStartScreen();
    auto blocker = std::make_shared<engine::Sprite>();
    blocker->graphics().beginFill(0xff0000);
    blocker->graphics().drawRect(0, 0, 1280, 800);
    // The blocker fills the whole 1280 by 800 layout above the start screen, so the press gets
    // through only if topLayer is left out when a press looks for its target.
    LayerManger::getInstance().topLayer()->addChild(blocker);
    EXPECT_TRUE(press("set"));
}

}  // namespace
}  // namespace zorvik::testing
