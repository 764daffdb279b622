// The art and sounds game_10 makes by name: the frames and children the code relies on, and the
// sizes that decide play (the chick's catch box against the bubbles and clocks of the pattern).
#include "../support/Drawn.h"
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include "game/define/Define.h"
#include "game/miniGame/game_10/utils/Pool.h"
#include "game/miniGame/game_10/view/GameView.h"
#include "mini/MiniGameView.h"

#include <gtest/gtest.h>

namespace zorvik::game_10 {
namespace {

class Game10AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game10AssetsTest, EverySymbolAndSoundTheCodeMakesIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::LAND_MC, GameView::NEAR_CLOUD_MC, GameView::FAR_CLOUD_MC,
                   GameView::BALLOON_1_MC, GameView::BALLOON_2_MC, GameView::BUBBLE_MC, GameView::CLOCK_MC,
                   GameView::CHICK_MC, GameView::BTN_LEFT, GameView::BTN_RIGHT});
    expectSounds({GameView::SOUND_HIT_BUBBLE, MiniGameView::SOUND_ADD_TIME}, 50, 800);
    expectStageBackground(GameView::BACK_MC);
    // The pool makes its bubbles through the class table.
    EXPECT_TRUE(Define::has(GameView::BUBBLE_MC));
    auto made = std::dynamic_pointer_cast<engine::MovieClip>(Define::make(GameView::BUBBLE_MC));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->linkage(), GameView::BUBBLE_MC);
}

TEST_F(Game10AssetsTest, TheJetButtonsHaveAReleasedAndAPressedFrame) {
    for (const char* name : {GameView::BTN_LEFT, GameView::BTN_RIGHT}) {
        auto b = engine::library().make(name);
        EXPECT_EQ(b->totalFrames(), 2) << name;
        EXPECT_FALSE(b->isPlaying()) << name;
        auto box = b->getBounds(b.get());
        EXPECT_NEAR(box.x + box.width / 2, 0, 4) << name << ": registration at its centre";
        EXPECT_GE(box.width, 120) << name << ": a thumb's target";
    }
}

TEST_F(Game10AssetsTest, TheChicksJetFlamesBurnFromFrameTwoAndComeBackToRest) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    runtime.stage().addChild(chick);
    ASSERT_TRUE(chick->getChildByName("mc_hit"));
    for (const char* jet : {"mc_left.mc_huo", "mc_right.mc_huo"}) {
        auto flame = chick->child<engine::MovieClip>(jet);
        ASSERT_TRUE(flame) << jet;
        ASSERT_GE(flame->totalFrames(), 6) << jet;
        flame->gotoAndPlay(2);
        runtime.advanceFrames(1);
        EXPECT_GT(flame->getBounds(chick.get()).height, 20) << jet << ": a flame shows while it burns";
        runtime.advanceFrames(flame->totalFrames() + 2);
        EXPECT_EQ(flame->currentFrame(), 1) << jet;
        EXPECT_FALSE(flame->isPlaying()) << jet << ": nothing stops it but itself";
    }
    // Left of the body the left jet, right of it the right one.
    EXPECT_LT(chick->getChildByName("mc_left")->x(), 0);
    EXPECT_GT(chick->getChildByName("mc_right")->x(), 0);
}

// What the catch box takes: a bubble 140 px to the side of the chick (the pattern's 780 from a
// chick resting at 640) is caught, one 160 px away is not; the box reaches a little above the head.
TEST_F(Game10AssetsTest, TheCatchBoxTakesBubblesWithinAboutOneStepOfThePattern) {
    auto layer = std::make_shared<engine::Sprite>();
    runtime.stage().addChild(layer);
    auto chick = engine::library().make(GameView::CHICK_MC);
    chick->setPosition(GameView::CHICK_X, GameView::CHICK_Y);
    layer->addChild(chick);
    auto hit = chick->getChildByName("mc_hit");
    struct Case {
        const char* linkage;
        double dx, dy;
        bool caught;
    };
    for (auto [linkage, dx, dy, caught] :
         {Case{GameView::BUBBLE_MC, 0, 0, true}, Case{GameView::BUBBLE_MC, 140, 0, true},
          Case{GameView::BUBBLE_MC, -140, 0, true}, Case{GameView::BUBBLE_MC, 160, 0, false},
          Case{GameView::BUBBLE_MC, 0, -125, true}, Case{GameView::BUBBLE_MC, 0, -155, false},
          Case{GameView::CLOCK_MC, 140, 0, true}, Case{GameView::CLOCK_MC, -160, 0, false}}) {
        auto item = engine::library().make(linkage);
        item->setPosition(GameView::CHICK_X + dx, GameView::CHICK_Y + dy);
        layer->addChild(item);
        EXPECT_EQ(item->hitTestObject(*hit), caught) << linkage << " " << dx << "," << dy;
        layer->removeChild(item.get());
    }
}

// A sheet to look at: the chick at rest and with a flame burning, a bubble, a clock, both
// clouds and balloons, the buttons released and pressed, over the sky and the meadow.
TEST_F(Game10AssetsTest, TheSheetIsDrawn) {
    runtime.stage().addChild(engine::library().make(GameView::BACK_MC));
    auto place = [&](const char* name, double x, double y, int frame = 0) {
        auto c = engine::library().make(name);
        c->setPosition(x, y);
        if (frame) c->gotoAndStop(frame);
        runtime.stage().addChild(c);
        return c;
    };
    place(GameView::LAND_MC, GameView::GROUND_X, GameView::GROUND_Y);
    place(GameView::FAR_CLOUD_MC, 200, 120);
    place(GameView::NEAR_CLOUD_MC, 520, 160);
    place(GameView::BALLOON_1_MC, 880, 200);
    place(GameView::BALLOON_2_MC, 1060, 260);
    place(GameView::BUBBLE_MC, 420, 420);
    place(GameView::CLOCK_MC, 600, 420);
    place(GameView::BTN_LEFT, GameView::LEFT_X, GameView::BUTTON_Y);
    place(GameView::BTN_RIGHT, GameView::RIGHT_X, GameView::BUTTON_Y, 2);
    place(GameView::CHICK_MC, 440, GameView::CHICK_Y);
    auto flying = place(GameView::CHICK_MC, 840, GameView::CHICK_Y);
    flying->child<engine::MovieClip>("mc_left.mc_huo")->gotoAndPlay(2);
    runtime.advanceFrames(4);
    zorvik::testing::expectEachPieceDrawn(runtime, 50);
    EXPECT_FALSE(runtime.savePng("game_10-items").empty());
}

}  // namespace
}  // namespace zorvik::game_10
