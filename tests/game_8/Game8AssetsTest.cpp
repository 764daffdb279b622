// The art and sound game_8 makes by name: the frames and children the code relies on, and the boxes
// whose sizes decide which landings and touches count.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Stage.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik::game_8 {
namespace {

class Game8AssetsTest : public zorvik::testing::GameAssetsFixture {
protected:
    // The clip goes on the stage because bounds and hits are measured there. It stays until the
    // caller removes it, so loops that reuse a spot take each clip away again.
    engine::MovieClipPtr placed(const char* name, double x, double y) {
        auto clip = engine::library().make(name);
        clip->setPosition(x, y);
        runtime.stage().addChild(clip);
        return clip;
    }
};

TEST_F(Game8AssetsTest, EverySymbolAndTheSoundOfTheGameIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::TRAY_MC, GameView::PIPE_MC, GameView::BTN_LEFT, GameView::BTN_RIGHT,
                   GameView::CLOCK_MC});
    expectDistinctLooks(GameModel::THING_PREFIX, 5, "five arts, five different balls");
    expectSounds({GameView::SOUND_BALL_HIT_TH}, 50, 800);
}

TEST_F(Game8AssetsTest, TheTrayHasItsCatchingBoxAndItsCushionOnTheFloorLine) {
    auto tray = placed(GameView::TRAY_MC, GameView::TRAY_X, GameView::TRAY_Y);
    auto gy = tray->getChildByName(GameView::GY);
    ASSERT_TRUE(gy);
    auto th = tray->child<engine::MovieClip>(GameView::MC_TH);
    ASSERT_TRUE(th) << "the squashed part is a clip";
    auto box = gy->getBounds(&runtime.stage());
    EXPECT_DOUBLE_EQ(box.width, 190);
    EXPECT_DOUBLE_EQ(box.height, 30);
    // The box is centred on the tray, so a ball has the same margin on the left as on the right.
    EXPECT_DOUBLE_EQ(box.x + box.width / 2, GameView::TRAY_X);
    EXPECT_LT(box.y, GameView::FLOOR_Y);
    EXPECT_GT(box.y + box.height, GameView::FLOOR_Y) << "a ball landing on the floor line meets it";
    // The cushion squashes down onto the tray: its bottom stays where it is.
    const double bottom = th->getBounds(&runtime.stage()).y + th->getBounds(&runtime.stage()).height;
    // The bottom can hold still only if the clip's origin lies at its base, because scaling works
    // from the origin. With the origin in the middle, a squash to 0.6 would lift the bottom by a
    // fifth of the height.
    th->setScaleY(0.6);
    EXPECT_NEAR(th->getBounds(&runtime.stage()).y + th->getBounds(&runtime.stage()).height, bottom, 1);
}

TEST_F(Game8AssetsTest, ABallIsCaughtWithinAboutItsOwnSizeOfTheTraysEdge) {
    auto tray = placed(GameView::TRAY_MC, 640, GameView::TRAY_Y);
    auto gy = tray->getChildByName(GameView::GY);
    // An upright ball reaches 95 + 28 = 123 px from the tray's centre, so 120 is caught and 125 is
    // not. Turned by 45 degrees it reaches 95 + 39.6 = 134.6, so 130 is caught and 140 is not.
    struct Case {
        double dx, rotation;
        bool caught;
    };
    // 95 px of box either side, 28 px of ball (40 when turned by 45 degrees).
    for (auto c : {Case{0, 0, true}, Case{120, 0, true}, Case{-120, 0, true}, Case{125, 0, false}, Case{130, 45, true},
                   Case{-140, 45, false}}) {
        auto ball = placed("com.game_8.thing_1", 640 + c.dx, GameView::FLOOR_Y);
        ball->setRotation(c.rotation);
        // The bounds are an upright box around the turned ball, so they grow with the angle: 56 px
        // times the square root of 2 is 79.2. That is why rotation alone can decide a catch.
        auto b = ball->getBounds(&runtime.stage());
        EXPECT_NEAR(b.width, c.rotation == 0 ? 56 : 79.2, 0.5);
        EXPECT_EQ(gy->hitTestObject(*ball), c.caught) << c.dx << " turned " << c.rotation;
        runtime.stage().removeChild(ball);
    }
}

TEST_F(Game8AssetsTest, TheClockHasItsTouchBoxTheButtonsTwoFramesAndThePipeHidesItsMouth) {
    auto clock = placed(GameView::CLOCK_MC, 640, 300);
    auto gy = clock->getChildByName(GameView::GY);
    ASSERT_TRUE(gy);
    auto box = gy->getBounds(&runtime.stage());
    EXPECT_DOUBLE_EQ(box.width, 64);
    EXPECT_DOUBLE_EQ(box.height, 64);
    // Adding half the 64 px width to the left edge gives the centre, which must lie on the clock's
    // own x.
    EXPECT_DOUBLE_EQ(box.x + 32, 640);

    for (const char* name : {GameView::BTN_LEFT, GameView::BTN_RIGHT}) {
        auto b = placed(name, 640, 500);
        EXPECT_EQ(b->totalFrames(), 2) << name;
        EXPECT_FALSE(b->isPlaying()) << name << " is made at rest";
        EXPECT_EQ(b->currentFrame(), GameView::RELEASED_FRAME);
        runtime.advanceFrames(1);
        // A finger anywhere on its face is the button's.
        for (auto [dx, dy] : {std::pair{0.0, 0.0}, {-55.0, 0.0}, {55.0, 0.0}, {0.0, -40.0}, {0.0, 50.0}}) {
            // The hit may be a part inside the button rather than the button itself, hence the
            // test with contains. A miss gives null, which is checked first.
            auto t = runtime.stage().hitTarget(640 + dx, 500 + dy);
            EXPECT_TRUE(t && b->contains(t.get())) << name << " " << dx << "," << dy;
        }
        runtime.stage().removeChild(b);
    }

    auto pipe = placed(GameView::PIPE_MC, GameView::PIPE_X, GameView::PIPE_Y);
    auto p = pipe->getBounds(&runtime.stage());
    // The pipe has to cover 40 px on each side of the mouth, just over the 39.6 px a ball reaches
    // from its centre when turned by 45 degrees, so a ball centred there lies within the pipe's
    // bounds at that angle.
    EXPECT_TRUE(p.x < GameView::PIPE_IN_X - 40 && p.x + p.width > GameView::PIPE_IN_X + 40);
    EXPECT_TRUE(p.y < GameView::PIPE_IN_Y - 40 && p.y + p.height > GameView::PIPE_IN_Y + 40);
    EXPECT_LE(p.x + p.width, 1300);
}

}  // namespace
}  // namespace zorvik::game_8
