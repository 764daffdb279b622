// The whole program, headless, on a temporary data folder: the first start's walk from the intro to
// a round and back, then a second start on the same folder that reads the save back.
#include "ShellFixture.h"

#include "game/load/BgLoad.h"

#include <fstream>

namespace zorvik::testing {
namespace {

class ShellScenarioTest : public ShellFixture {
protected:
    // The first card plays the stand-in game (game_1's own rounds are tested with game_1).
    StandInGame standIn{"com.game.miniGame.game_1.GameOne", 10001};
    void snap(const std::string& name) { EXPECT_FALSE(runtime->savePng(name).empty()) << name; }
    void walk(const std::string& label, const std::string& to) {
        ASSERT_TRUE(press(label)) << label;
        settle();
        ASSERT_EQ(step(), to) << "after " << label;
    }
};

TEST_F(ShellScenarioTest, FirstStartWalkThenRestartReadsTheSaveBack) {
    settle();
    ASSERT_EQ(step(), "animView");
    snap("animView");
    walk("back", "startView");
    snap("shellWalk-startView");  // startView.png is the hub scenario's
    walk("next", "choseGameView");
    snap("shellWalk-choseGameView");
    model().currentGameCode = 10001;
    ASSERT_TRUE(press("next"));
    advance(1000);
    EXPECT_EQ(step(), "");
    snap("loading");
    advance(BgLoad::MIN_SHOW_MS);
    ASSERT_EQ(step(), "game");
    ASSERT_EQ(topName(), "help");  // the first play of game 1
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(press("score +10"));
    snap("standInGame");  // game_1.png is the real game's, from its own scenario
    // Back: the pause menu, then out to the selection and back to the start screen.
    backKey();
    ASSERT_EQ(topName(), "stopMenu");
    walk("selection", "choseGameView");
    backKey();
    settle();
    ASSERT_EQ(step(), "startView");
    Game::getInstance().userData().addClockNum(4);

    const nlohmann::json saved = Game::getInstance().userData().storedRecord()->toJson();
    restart();
    settle();
    EXPECT_EQ(step(), "startView");  // the intro is shown once only
    EXPECT_EQ(Game::getInstance().userData().storedRecord()->toJson(), saved);
    EXPECT_FALSE(model().userVo.isOnce);
    EXPECT_EQ(model().userVo.isPlayed(0), 1);
    EXPECT_EQ(model().userVo.clockNum, 7);
    // The second play of game 1 opens no help overlay.
    walk("next", "choseGameView");
    ASSERT_TRUE(press("next"));
    advance(BgLoad::MIN_SHOW_MS + 1000);
    EXPECT_EQ(step(), "game");
    EXPECT_EQ(uiLayer().numChildren(), 0);
}

}  // namespace
}  // namespace zorvik::testing
