// The art and sounds game_3 makes by name: the frames the code relies on, chicks that fit their
// 130 px cell and take a press anywhere on it, and splashes that play once and stop.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Stage.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_3/model/GameModel.h"
#include "game/miniGame/game_3/view/GameView.h"

#include <gtest/gtest.h>

namespace zorvik::game_3 {
namespace {

class Game3AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game3AssetsTest, EverySymbolAndSoundTheGameMakesIsThere) {
    EXPECT_TRUE(engine::library().exists(GameView::BACK_MC));
    for (int c = 0; c < GameModel::COLOR_COUNT; ++c) {
        EXPECT_TRUE(engine::library().exists(GameView::chickName(c))) << c;
        EXPECT_TRUE(engine::library().exists(GameView::splashName(c))) << c;
    }
    expectSounds({GameView::SOUND_CLICK_CHICK, GameView::SOUND_CLICK_CHICK2}, 50, 800);
    auto back = engine::library().make(GameView::BACK_MC);
    // Measured in the background's own coordinates: its art starts at its origin and covers 1280
    // by 800 without being moved or scaled.
    const auto b = back->getBounds(back.get());
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.width, 1280);
    EXPECT_EQ(b.height, 800);
}

TEST_F(Game3AssetsTest, EachChickRestsOnFrameOneLooksOnFrameTwoAndFillsItsCell) {
    for (int c = 0; c < GameModel::COLOR_COUNT; ++c) {
        auto chick = engine::library().make(GameView::chickName(c));
        EXPECT_EQ(chick->totalFrames(), 2) << c;
        EXPECT_FALSE(chick->isPlaying()) << "made at rest: " << c;
        EXPECT_EQ(chick->currentFrame(), 1);
        chick->setPosition(640, 400);
        runtime.stage().addChild(chick);
        const auto box = chick->getBounds(&runtime.stage());
        // 128 leaves a chick at least 2 px narrower than its 130 px cell, so neighbours in the
        // grid do not overlap.
        EXPECT_LE(box.width, 128) << c;
        EXPECT_LE(box.height, 128) << c;
        EXPECT_NEAR(box.x + box.width / 2, 640, 4) << "registration at the centre: " << c;
        EXPECT_NEAR(box.y + box.height / 2, 400, 4) << "registration at the centre: " << c;
        // A press near a corner of the cell, beside the round body, is still the chick's.
        for (auto [dx, dy] : {std::pair{-52, -52}, {52, -52}, {-52, 52}, {52, 52}, {0, 0}})
            EXPECT_TRUE(chick->hitTestPoint(640 + dx, 400 + dy, true)) << c << " at " << dx << "," << dy;
        // Half a cell is 65 px, so 66 is the first whole pixel beyond this chick's cell. The
        // corner points above, at 52, lie well inside it.
        EXPECT_FALSE(chick->hitTestPoint(640 + 66, 400, true)) << "a press on the next cell is not this chick's";
        chick->gotoAndStop(2);
        EXPECT_EQ(chick->currentFrame(), 2);
        // Frames go by with the chick on stage, so a clip that ran on would have left frame 2.
        runtime.advanceFrames(5);
        EXPECT_EQ(chick->currentFrame(), 2) << "the idle look stays";
        // The next colour is placed at the same spot, so this one is taken away first.
        chick->removeFromParent();
    }
}

TEST_F(Game3AssetsTest, EachSplashPlaysOnceAndStopsOnItsLastFrame) {
    for (int c = 0; c < GameModel::COLOR_COUNT; ++c) {
        auto splash = engine::library().make(GameView::splashName(c));
        // The least length also keeps the loop check below sound: it runs five frames past the
        // end, too few for a looping clip of eight frames or more to be back on its last frame.
        ASSERT_GE(splash->totalFrames(), 8) << c;
        EXPECT_LE(splash->totalFrames(), 20) << c;
        runtime.stage().addChild(splash);
        // A looping clip of 8 frames would stand near frame 6 after these 13 steps, while one that
        // stops stays on 8.
        runtime.advanceFrames(splash->totalFrames() + 5);
        EXPECT_EQ(splash->currentFrame(), splash->totalFrames()) << "no loop: " << c;
        splash->removeFromParent();
    }
}

}  // namespace
}  // namespace zorvik::game_3
