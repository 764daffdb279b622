// The art and sounds game_11 makes by name: the frames and children the code relies on, and the
// sizes that decide play (things leave the road by their width; touches come from overlapping boxes
// in one lane; the dividers of a segment cover its 200 px).
#include "../support/Drawn.h"
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_11/view/GameView.h"
#include "mini/MiniGameView.h"

#include <gtest/gtest.h>

namespace zorvik::game_11 {
namespace {

class Game11AssetsTest : public zorvik::testing::GameAssetsFixture {
protected:
    static std::string obstacle(int n) { return "com.game_11.road_item_" + std::to_string(n); }
    static std::vector<std::string> roadside() {
        std::vector<std::string> out;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) out.push_back("com.game_11.item_" + std::to_string(n));
        return out;
    }
};

TEST_F(Game11AssetsTest, EverySymbolAndSoundTheCodeMakesIsInTheLibrary) {
    std::vector<std::string> names{GameView::FAST_1,       GameView::FAST_2,   GameView::ROAD_BACK_MC,
                                   GameView::GANG_MC,      GameView::CHICK_MC, GameView::CLOCK_MC,
                                   GameView::ADD_SPEED_MC, GameView::BTN_LEFT, GameView::BTN_RIGHT};
    for (int n = 1; n <= 5; ++n) names.push_back(obstacle(n));
    for (auto& r : roadside()) names.push_back(r);
    for (auto& name : names) EXPECT_TRUE(engine::library().exists(name)) << name;
    EXPECT_FALSE(engine::library().exists("com.game_11.item_9")) << "there is no item_9";
    // The whole family com.g11: game_11's two, game_10's bubble and game_14's point and crash.
    expectSounds({GameView::SOUND_DIR_CHANGE, GameView::SOUND_SPEED_UP, "com.g11.sound_hit_bubble",
                  "com.g11.sound_sfx_point", "com.g11.sound_sfx_hit", MiniGameView::SOUND_ADD_TIME},
                 50, 1000);
    // Played on every tick of a contact, restarting itself: short.
    EXPECT_LT(engine::Sound::make(GameView::SOUND_SPEED_UP)->length(), 400);
}

TEST_F(Game11AssetsTest, PanelsRoadAndSegmentsTileTheStage) {
    for (const char* panel : {GameView::FAST_1, GameView::FAST_2}) {
        auto p = engine::library().make(panel);
        auto b = p->getBounds(p.get());
        EXPECT_EQ(b.x, 0) << panel;
        EXPECT_EQ(b.y, 0) << panel;
        EXPECT_EQ(b.width, GameView::PANEL_WIDTH) << panel;
    }
    // The road back reaches from the verge (where the roadside items stand) to the bottom of the stage.
    auto road = engine::library().make(GameView::ROAD_BACK_MC);
    auto rb = road->getBounds(road.get());
    EXPECT_EQ(rb.x, 0);
    EXPECT_EQ(rb.width, 1280);
    EXPECT_LE(GameView::ROAD_Y + rb.y, GameView::ITEM_Y);
    EXPECT_GE(GameView::ROAD_Y + rb.y + rb.height, 800);
    // A segment's two dividers cover its whole step, so the road shows no gap and a segment leaves
    // only once it is out of sight.
    auto segment = std::make_shared<engine::Sprite>();
    for (double y : {GameView::GANG_UPPER_Y, GameView::GANG_LOWER_Y}) {
        auto gang = engine::library().make(GameView::GANG_MC);
        gang->setPosition(GameView::GANG_X, y);
        segment->addChild(gang);
    }
    auto sb = segment->getBounds(segment.get());
    EXPECT_EQ(sb.x, 0);
    EXPECT_EQ(sb.width, GameView::SEGMENT_STEP);
    // The dividers lie between the lanes.
    EXPECT_GT(GameView::ROAD_Y + sb.y, GameView::LANE_Y[0]);
    EXPECT_LT(GameView::ROAD_Y + sb.y + sb.height, GameView::LANE_Y[2]);
}

TEST_F(Game11AssetsTest, ChickAndObstaclesHaveTheirFramesAndAnimations) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    ASSERT_EQ(chick->totalFrames(), 2);
    EXPECT_FALSE(chick->isPlaying()) << "made standing on frame 1";
    for (int frame : {1, 2}) {
        chick->gotoAndStop(frame);
        ASSERT_GT(chick->numChildren(), 0);
        auto anim = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0));
        ASSERT_TRUE(anim) << "frame " << frame << ": the first child is the chick's animation";
        EXPECT_GT(anim->totalFrames(), 1);
    }
    for (int n = 1; n <= 5; ++n) {
        auto o = engine::library().make(obstacle(n));
        ASSERT_EQ(o->totalFrames(), 2) << n;
        EXPECT_FALSE(o->isPlaying()) << n;
        o->gotoAndStop(2);
        ASSERT_GT(o->numChildren(), 0) << n;
        auto tumble = std::dynamic_pointer_cast<engine::MovieClip>(o->getChildAt(0));
        ASSERT_TRUE(tumble) << n << ": the knocked animation is the first child of frame 2";
        EXPECT_GT(tumble->totalFrames(), 1) << n;
    }
    for (const char* b : {GameView::BTN_LEFT, GameView::BTN_RIGHT}) {
        auto button = engine::library().make(b);
        EXPECT_EQ(button->totalFrames(), 2) << b;
        EXPECT_FALSE(button->isPlaying()) << b;
    }
}

TEST_F(Game11AssetsTest, TouchesNeedTheSameLaneAndOverlappingBoxes) {
    auto layer = std::make_shared<engine::Sprite>();
    runtime.stage().addChild(layer);
    auto chick = engine::library().make(GameView::CHICK_MC);
    chick->setPosition(GameView::CHICK_X, GameView::LANE_Y[1]);
    layer->addChild(chick);
    std::vector<std::string> things{GameView::CLOCK_MC, GameView::ADD_SPEED_MC};
    for (int n = 1; n <= 5; ++n) things.push_back(obstacle(n));
    for (auto& name : things) {
        auto t = engine::library().make(name);
        layer->addChild(t);
        auto box = t->getBounds(t.get());
        // Wide enough that a road moving 50 px a tick cannot jump it past the chick, and centred on
        // the place it is put at.
        EXPECT_GT(box.width, 60) << name;
        EXPECT_NEAR(box.x + box.width / 2, 0, 8) << name;
        struct Case {
            double x, y;
            bool touch;
        };
        const double lane = GameView::LANE_Y[1];
        for (auto [x, y, touch] :
             {Case{GameView::CHICK_X, lane, true}, Case{GameView::CHICK_X + 80, lane, true},
              Case{GameView::CHICK_X + 200, lane, false}, Case{GameView::CHICK_X - 200, lane, false},
              Case{GameView::CHICK_X, lane - 86, false}, Case{GameView::CHICK_X, lane + 86, false},
              Case{GameView::CHICK_X, lane - 20, false}}) {
            t->setPosition(x, y);
            EXPECT_EQ(GameView::touches(*chick, *t), touch) << name << " at " << x << ", " << y;
        }
        layer->removeChild(t.get());
    }
}

// A sheet to look at: the road with both panels, the chick waiting and riding, every obstacle on
// the road and knocked, the clock, the arrow, every roadside item and the buttons up and pressed.
TEST_F(Game11AssetsTest, TheItemSheetIsDrawn) {
    auto& stage = runtime.stage();
    auto f2 = engine::library().make(GameView::FAST_2);
    auto f1 = engine::library().make(GameView::FAST_1);
    f1->setX(640);
    stage.addChild(f2);
    stage.addChild(f1);
    auto road = engine::library().make(GameView::ROAD_BACK_MC);
    road->setY(GameView::ROAD_Y);
    stage.addChild(road);
    for (int i = 0; i < 7; ++i)
        for (double y : {GameView::GANG_UPPER_Y, GameView::GANG_LOWER_Y}) {
            auto gang = engine::library().make(GameView::GANG_MC);
            gang->setPosition(i * 200 + GameView::GANG_X, GameView::ROAD_Y + y);
            stage.addChild(gang);
        }
    auto items = roadside();
    for (size_t i = 0; i < items.size(); ++i) {
        auto it = engine::library().make(items[i]);
        it->setPosition(60 + 125 * i, GameView::ITEM_Y);
        stage.addChild(it);
    }
    auto place = [&](const std::string& name, double x, double y, int frame) {
        auto c = engine::library().make(name);
        c->gotoAndStop(frame);
        c->setPosition(x, y);
        stage.addChild(c);
    };
    place(GameView::CHICK_MC, 120, GameView::LANE_Y[0], 1);
    place(GameView::CHICK_MC, 120, GameView::LANE_Y[2], 2);
    for (int n = 1; n <= 5; ++n) {
        place(obstacle(n), 170 + 170 * n, GameView::LANE_Y[0], 1);
        place(obstacle(n), 170 + 170 * n, GameView::LANE_Y[2], 2);
    }
    place(GameView::CLOCK_MC, 340, GameView::LANE_Y[1], 1);
    place(GameView::ADD_SPEED_MC, 510, GameView::LANE_Y[1], 1);
    place(GameView::BTN_LEFT, 172, 700, 1);
    place(GameView::BTN_LEFT, 372, 700, 2);
    place(GameView::BTN_RIGHT, 910, 700, 2);
    place(GameView::BTN_RIGHT, 1110, 700, 1);
    runtime.advanceFrames(10);
    zorvik::testing::expectEachPieceDrawn(runtime, 50);
    EXPECT_FALSE(runtime.savePng("game_11-items").empty());
}

}  // namespace
}  // namespace zorvik::game_11
