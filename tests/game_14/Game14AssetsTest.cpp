// The art and sounds game_14 makes by name: the frames and children the code relies on, and the
// sizes that decide play (pillars hang and stand by their height, leave by their width, and crash
// the chick by their box against its mc_hit; the road's top is the ground line).
#include "../support/Drawn.h"
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include "game/define/Define.h"
#include "game/miniGame/game_14/utils/Pool.h"
#include "game/miniGame/game_14/view/GameView.h"
#include "mini/MiniGameView.h"

#include <gtest/gtest.h>

namespace zorvik::game_14 {
namespace {

class Game14AssetsTest : public zorvik::testing::GameAssetsFixture {
protected:
    static engine::Rectangle box(const engine::MovieClipPtr& clip) { return clip->getBounds(clip.get()); }
};

TEST_F(Game14AssetsTest, EverySymbolAndSoundTheCodeMakesIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::MOUNTAIN_MC, GameView::ROAD_MC, GameView::PILLAR_MC, GameView::CLOCK_MC,
                   GameView::CHICK_MC});
    // The pool makes pillars by their qualified name through the class table.
    EXPECT_TRUE(Define::has(PILLAR_CLASS));
    EXPECT_EQ(std::string(PILLAR_CLASS), GameView::PILLAR_MC);
    expectSounds(
        {GameView::SOUND_SFX_POINT, GameView::SOUND_SFX_HIT, GameView::SOUND_DROP, MiniGameView::SOUND_ADD_TIME}, 50,
        1500);
}

TEST_F(Game14AssetsTest, TheSceneryFillsTheStageAndTheRoadsTopIsTheGroundLine) {
    auto back = box(engine::library().make(GameView::BACK_MC));
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);
    EXPECT_EQ(back.width, 1280);
    EXPECT_EQ(back.height, 800);
    // Both stand on the bottom edge (placed at y 800): registration at their bottom-left.
    auto mountain = box(engine::library().make(GameView::MOUNTAIN_MC));
    EXPECT_EQ(mountain.x, 0);
    EXPECT_EQ(mountain.width, 1280);
    EXPECT_EQ(mountain.y + mountain.height, 0);
    auto road = box(engine::library().make(GameView::ROAD_MC));
    EXPECT_EQ(road.x, 0);
    EXPECT_EQ(road.width, GameView::ROAD_WIDTH) << "two pieces tile the scroll";
    EXPECT_EQ(road.y + road.height, 0);
    EXPECT_EQ(800 + road.y, GameView::GROUND_Y);
}

TEST_F(Game14AssetsTest, APillarIsDrawnUpwardFromItsRegistrationPoint) {
    auto pillar = engine::library().make(GameView::PILLAR_MC);
    EXPECT_EQ(pillar->totalFrames(), 1);
    auto b = box(pillar);
    EXPECT_EQ(b.x, 0) << "registration at its left edge";
    EXPECT_EQ(b.y + b.height, 0) << "drawn upward";
    const double h = b.height;
    // Tall enough that an upper pillar (its y from -460 to -210) always reaches down into the stage
    // and a lower one always reaches the bottom edge; the gap's top stays on the stage.
    EXPECT_GE(h, 460);
    EXPECT_LE(h, 500);
    EXPECT_GT(GameView::UPPER_Y_MIN + h, 0);
    EXPECT_GE(GameView::UPPER_Y_MIN + h + GameView::PILLAR_Y_SPACE + h, 800);
    EXPECT_GT(b.width, 80);
    EXPECT_LT(b.width, 200);
    // Flipped, it hangs down from its y to y + h.
    pillar->setScaleY(-1);
    pillar->setY(-300);
    auto hung = pillar->getBounds(&runtime.stage());
    EXPECT_EQ(hung.y, -300);
    EXPECT_EQ(hung.height, h);
    EXPECT_EQ(pillar->height(), h);
}

TEST_F(Game14AssetsTest, TheChickFlapsAtChildZeroAndCarriesItsHitBox) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    ASSERT_GT(chick->numChildren(), 1);
    auto anim = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0));
    ASSERT_TRUE(anim) << "its own animation is child 0";
    EXPECT_GT(anim->totalFrames(), 1);
    EXPECT_TRUE(anim->isPlaying());
    auto hit = chick->getChildByName(GameView::HIT_BOX);
    ASSERT_TRUE(hit);
    auto body = box(chick);
    auto h = hit->getBounds(chick.get());
    EXPECT_NEAR(body.x + body.width / 2, 0, 6) << "registration at its centre (it turns about it)";
    EXPECT_NEAR(body.y + body.height / 2, 0, 6);
    // A real box inside the body, smaller than the chick and much smaller than the 450 px gap.
    EXPECT_GT(h.width, 30);
    EXPECT_GT(h.height, 30);
    EXPECT_LT(h.width, body.width);
    EXPECT_LT(h.height, body.height);
    EXPECT_GE(h.x, body.x);
    EXPECT_LE(h.x + h.width, body.x + body.width);
    EXPECT_GE(h.y, body.y);
    EXPECT_LE(h.y + h.height, body.y + body.height);
}

TEST_F(Game14AssetsTest, TheClockSitsBetweenThePillarsOfItsPair) {
    auto clock = box(engine::library().make(GameView::CLOCK_MC));
    auto pillar = box(engine::library().make(GameView::PILLAR_MC));
    EXPECT_NEAR(clock.x + clock.width / 2, pillar.x + pillar.width / 2, 2)
        << "placed at the pillars' x, drawn on their middle";
    EXPECT_NEAR(clock.y + clock.height / 2, 0, 2) << "placed at the middle of the gap";
    EXPECT_LT(clock.height, GameView::PILLAR_Y_SPACE / 3);
}

// A sheet to look at: a pair with its clock over the scenery, and the chick at rest, turned down
// and turned fully, with its hit box outlined.
TEST_F(Game14AssetsTest, TheSheetIsDrawn) {
    auto& stage = runtime.stage();
    stage.addChild(engine::library().make(GameView::BACK_MC));
    auto mountain = engine::library().make(GameView::MOUNTAIN_MC);
    mountain->setY(800);
    stage.addChild(mountain);
    auto upper = engine::library().make(GameView::PILLAR_MC);
    upper->setScaleY(-1);
    upper->setPosition(760, -330);
    const double h = upper->height();
    auto lower = engine::library().make(GameView::PILLAR_MC);
    lower->setPosition(760, -330 + 2 * h + 450);
    auto clock = engine::library().make(GameView::CLOCK_MC);
    clock->setPosition(760, -330 + h + 225);
    for (auto& c : {upper, lower, clock}) stage.addChild(c);
    for (double x : {0.0, 1280.0}) {
        auto road = engine::library().make(GameView::ROAD_MC);
        road->setPosition(x - 400, 800);
        stage.addChild(road);
    }
    double x = 200;
    for (double turn : {0.0, 30.0, 90.0}) {
        auto chick = engine::library().make(GameView::CHICK_MC);
        chick->setPosition(x, 300);
        chick->setRotation(turn);
        stage.addChild(chick);
        auto hb = chick->getChildByName(GameView::HIT_BOX)->getBounds(&stage);
        auto outline = std::make_shared<engine::Sprite>();
        outline->graphics().beginFill(0xFF5A5F, 0.35);
        outline->graphics().drawRect(hb.x, hb.y, hb.width, hb.height);
        stage.addChild(outline);
        x += 160;
    }
    runtime.advanceFrames(5);
    zorvik::testing::expectEachPieceDrawn(runtime, 50);
    EXPECT_FALSE(runtime.savePng("game_14-sheet").empty());
}

}  // namespace
}  // namespace zorvik::game_14
