// The art and sounds game_13 makes by name: the frames and children the code relies on, and the
// sizes that decide play (items leave the belt by their width; a hammer lands on what its box meets).
#include "../support/Drawn.h"
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_13/view/GameView.h"
#include "mini/MiniGameView.h"

#include <gtest/gtest.h>

namespace zorvik::game_13 {
namespace {

class Game13AssetsTest : public zorvik::testing::GameAssetsFixture {
protected:
    static std::string egg(int band) { return std::string(GameView::EGG_PREFIX) + std::to_string(band); }
};

TEST_F(Game13AssetsTest, EverySymbolAndSoundTheCodeMakesIsInTheLibrary) {
    for (const std::string& name : {std::string(GameView::BACK_MC), std::string(GameView::CLOCK_MC),
                                    std::string(GameView::HAMMER_MC), egg(1), egg(2), egg(3), egg(4), egg(5)})
        EXPECT_TRUE(engine::library().exists(name)) << name;
    expectSounds({GameView::SOUND_EGG_BROKEN, MiniGameView::SOUND_ADD_TIME}, 50, 1500);
    expectStageBackground(GameView::BACK_MC);
}

TEST_F(Game13AssetsTest, EveryEggIsWholeOnFrameOneAndBreaksOnFrameTwo) {
    for (int band = 1; band <= 5; ++band) {
        auto e = engine::library().make(egg(band));
        ASSERT_EQ(e->totalFrames(), 2) << band;
        auto box = e->getBounds(e.get());
        // Centred on its place on the belt, narrower than the gap between items.
        EXPECT_NEAR(box.x + box.width / 2, 0, 4) << band;
        EXPECT_GT(box.width, 80) << band;
        EXPECT_LE(box.width, 270) << band;
        e->gotoAndStop(2);
        ASSERT_GT(e->numChildren(), 0) << band;
        auto crack = std::dynamic_pointer_cast<engine::MovieClip>(e->getChildAt(0));
        ASSERT_TRUE(crack) << "band " << band << ": the break clip is child 0 of frame 2";
        EXPECT_GT(crack->totalFrames(), 10) << band;
    }
}

TEST_F(Game13AssetsTest, TheClockItemLoopsAndATakenPictureStaysGone) {
    auto clock = engine::library().make(GameView::CLOCK_MC);
    ASSERT_GT(clock->totalFrames(), 1);
    EXPECT_TRUE(clock->isPlaying()) << "it plays its own timeline";
    auto holder = std::make_shared<engine::Sprite>();
    holder->addChild(clock);
    runtime.stage().addChild(holder);
    for (int f = 0; f < clock->totalFrames(); ++f) {
        ASSERT_GE(clock->numChildren(), 2) << "frame " << clock->currentFrame();
        runtime.advanceFrames(1);
    }
    auto picture = clock->getChildAt(1);
    clock->removeChildAt(1);
    runtime.advanceFrames(3 * clock->totalFrames());
    EXPECT_FALSE(clock->contains(picture.get()));
    EXPECT_EQ(clock->numChildren(), 1) << "the stand rides on alone";
    EXPECT_TRUE(clock->isPlaying());
}

TEST_F(Game13AssetsTest, TheHammerLandsOnWhatItsAimIsNear) {
    auto hammer = engine::library().make(GameView::HAMMER_MC);
    EXPECT_EQ(hammer->totalFrames(), 1);
    auto box = hammer->getBounds(hammer.get());
    EXPECT_NEAR(box.x + box.width / 2, 0, 4) << "registration at its centre";
    EXPECT_NEAR(box.y + box.height / 2, 0, 4) << "registration at its centre";
    // At its landing (24th tick): scale 0.52, upright again, at y 608. An egg of the belt at y 550
    // is hit from a little aside, but not from a whole egg aside.
    auto layer = std::make_shared<engine::Sprite>();
    runtime.stage().addChild(layer);
    hammer->setScale(0.52);
    hammer->setPosition(640, 608);
    layer->addChild(hammer);
    struct Case {
        double dx;
        bool hit;
    };
    for (auto [dx, hit] : {Case{0, true}, Case{50, true}, Case{-50, true}, Case{150, false}, Case{-150, false}}) {
        auto e = engine::library().make(egg(1));
        e->setPosition(640 + dx, GameView::BELT_Y);
        layer->addChild(e);
        EXPECT_EQ(e->hitTestObject(*hammer), hit) << dx;
        layer->removeChild(e.get());
    }
}

// A sheet to look at: the eggs of the five bands whole and broken, a clock item whole and taken, and
// the hammer at its launch and landing sizes, on the yard.
TEST_F(Game13AssetsTest, TheItemSheetIsDrawn) {
    runtime.stage().addChild(engine::library().make(GameView::BACK_MC));
    std::vector<engine::MovieClipPtr> broken;
    for (int band = 1; band <= 5; ++band) {
        auto whole = engine::library().make(egg(band));
        whole->setPosition(120 + 200 * (band - 1), 300);
        auto cracked = engine::library().make(egg(band));
        cracked->gotoAndStop(2);
        cracked->setPosition(120 + 200 * (band - 1), GameView::BELT_Y);
        runtime.stage().addChild(whole);
        runtime.stage().addChild(cracked);
    }
    auto clock = engine::library().make(GameView::CLOCK_MC);
    clock->setPosition(1100, 300);
    auto taken = engine::library().make(GameView::CLOCK_MC);
    taken->setPosition(1100, GameView::BELT_Y);
    taken->removeChildAt(1);
    auto hammer = engine::library().make(GameView::HAMMER_MC);
    hammer->setPosition(1000, 700);
    auto landing = engine::library().make(GameView::HAMMER_MC);
    landing->setScale(0.52);
    landing->setPosition(1200, 700);
    for (auto& c : {clock, taken, hammer, landing}) runtime.stage().addChild(c);
    runtime.advanceFrames(40);
    zorvik::testing::expectEachPieceDrawn(runtime, 50);
    EXPECT_FALSE(runtime.savePng("game_13-items").empty());
}

}  // namespace
}  // namespace zorvik::game_13
