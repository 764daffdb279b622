// The art and sounds game_9 makes by name: the chicks with their two frames and touch boxes, which a
// finger presses on the body; the start signal; the result page the end screen draws after a duel.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Stage.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_9/view/GameView.h"
#include "game/ui/TimeUpUI.h"
#include "view/NumUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik::game_9 {
namespace {

// Library symbols are made by name and checked directly, with no board or match running. Some
// checks read a clip's own structure: its frames, named children, bounds and the pictures it is
// drawn from. The others place clips on the fixture's stage, which the display and touch checks
// need. There a frame is advanced after clips are added or change frame, before the stage is asked
// what lies under a point.
class Game9AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game9AssetsTest, EverySymbolAndSoundOfTheGameIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::CHICK_1_MC, GameView::CHICK_2_MC, GameView::START_MC,
                   "com.game_9.endUIMC", NumUtils::FONT_1});
    expectSounds({GameView::SOUND_SUMO_1, GameView::SOUND_SUMO_2, GameView::SOUND_TIME_UP}, 50, 1500);
    // The view and the time-up overlay each hold their own constant, so the text is compared, not
    // the pointers.
    EXPECT_STREQ(GameView::SOUND_TIME_UP, TimeUpUI::SOUND_TIME_UP);
    auto back = engine::library().make(GameView::BACK_MC);
    auto b = back->getBounds(back.get());
    EXPECT_DOUBLE_EQ(b.width, 1280);
    EXPECT_DOUBLE_EQ(b.height, 800);
}

TEST_F(Game9AssetsTest, EachChickRestsOnFrameOnePushesOnFrameTwoAndKeepsItsTouchBoxOnBoth) {
    // Equal picture sets collapse into one entry, so a size of 2 at the end means the chicks' art
    // differs; they may still share some pictures.
    std::set<std::set<const void*>> looks;
    for (const char* name : {GameView::CHICK_1_MC, GameView::CHICK_2_MC}) {
        SCOPED_TRACE(name);
        auto chick = engine::library().make(name);
        EXPECT_EQ(chick->totalFrames(), 2);
        EXPECT_FALSE(chick->isPlaying()) << "made at rest";
        auto hit = chick->getChildByName(GameView::MC_HIT);
        ASSERT_TRUE(hit);
        EXPECT_DOUBLE_EQ(hit->alpha(), 0) << "players see the chick, not its box";
        // Centred on the registration: the chicks touch at the same distance from either side.
        auto box = hit->getBounds(chick.get());
        EXPECT_NEAR(box.x + box.width / 2, 0, 0.5);
        EXPECT_GT(box.width, 2.0 * GameView::SPEED) << "a step never jumps through the other chick";
        EXPECT_LT(box.width, 160);
        chick->gotoAndStop(GameView::PRESSED_FRAME);
        // This compares object identity: a box rebuilt on frame 2 would fail even with the same
        // name and size.
        EXPECT_EQ(chick->getChildByName(GameView::MC_HIT), hit) << "the same box on frame 2";
        looks.insert(picturesOf(name));
    }
    EXPECT_EQ(looks.size(), 2u) << "the two chicks are drawn apart";
}

TEST_F(Game9AssetsTest, AFingerOnAChicksBodyPressesThatChickAndNoOther) {
    auto left = engine::library().make(GameView::CHICK_1_MC);
    auto right = engine::library().make(GameView::CHICK_2_MC);
    // Standing as close as the duel lets them: touching, 90 px apart.
    left->setPosition(500, GameView::CHICK_Y);
    right->setPosition(590, GameView::CHICK_Y);
    runtime.stage().addChild(left);
    runtime.stage().addChild(right);
    runtime.advanceFrames(1);
    // The object hit may be nested inside the chick, so ancestry is tested, not equality. A point
    // that hits nothing counts as a miss.
    auto on = [&](const engine::MovieClipPtr& chick, double x, double y) {
        auto target = runtime.stage().hitTarget(x, y);
        return target && chick->contains(target.get());
    };
    // The x offset is mirrored for the right chick: -30 probes 470 on the left one and 620 on the
    // right, both away from the opponent.
    for (auto [dx, dy] : {std::pair{0.0, 20.0}, {0.0, -30.0}, {-30.0, 0.0}, {0.0, 45.0}}) {
        EXPECT_TRUE(on(left, 500 + dx, GameView::CHICK_Y + dy)) << dx << "," << dy;
        EXPECT_TRUE(on(right, 590 - dx, GameView::CHICK_Y + dy)) << dx << "," << dy;
    }
    EXPECT_FALSE(on(left, 500, GameView::CHICK_Y - 120)) << "no further than the drawn chick";
    // Pushing, each leans and reaches over the other: the players' own halves stay theirs.
    left->gotoAndStop(GameView::PRESSED_FRAME);
    right->gotoAndStop(GameView::PRESSED_FRAME);
    runtime.advanceFrames(1);
    // The probes at x 475 and 615 lie on the outer side of each chick, either side of the midpoint
    // at 545.
    for (double dy : {-20.0, 20.0, 45.0}) {
        EXPECT_TRUE(on(left, 500 - 25, GameView::CHICK_Y + dy)) << dy;
        EXPECT_TRUE(on(right, 590 + 25, GameView::CHICK_Y + dy)) << dy;
    }
}

TEST_F(Game9AssetsTest, TheStartSignalStandsAfterItsPopAndTheResultPageHasItsThreeResults) {
    auto go = engine::library().make(GameView::START_MC);
    EXPECT_FALSE(picturesOf(GameView::START_MC).empty());
    runtime.stage().addChild(go);
    // Five frames beyond the clip's length, so one that looped would still be playing here.
    runtime.advanceFrames(go->totalFrames() + 5);
    EXPECT_FALSE(go->isPlaying()) << "it pops in once, then stands until its layer goes";

    auto page = engine::library().make("com.game_9.endUIMC");
    for (const char* child : {"btn_back", "btn_restart"}) EXPECT_TRUE(page->getChildByName(child)) << child;
    auto result = page->child<engine::MovieClip>("result_mc");
    ASSERT_TRUE(result);
    // Frames 1 and 2 stand for the winning side and frame 3 for a draw, which the match reports as
    // 0.
    EXPECT_EQ(result->totalFrames(), 3);
    EXPECT_FALSE(result->isPlaying());
    // The frame count alone would also pass with one picture held for three frames, so the first
    // layer's keys are counted too.
    EXPECT_EQ(engine::library().symbol("com.game_9.ui2_resultMc")->layers.front().keys.size(), 3u)
        << "a picture per result";
}

}  // namespace
}  // namespace zorvik::game_9
