// The art and sounds game_4 makes by name: the frames and children the code relies on, and the
// sizes that decide play (clouds that fit between their neighbours, registered where the chick
// stands; a ground that slides off after the first hop).
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Stage.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/view/GameView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik::game_4 {
namespace {

class Game4AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game4AssetsTest, EverySymbolAndSoundOfTheGameIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::LAND_MC, GameView::CHICK_MC, GameView::CLOCK_MC, GameView::BTN_LEFT,
                   GameView::BTN_RIGHT});
    for (int k = 1; k <= 4; ++k) {
        const std::string name = std::string(GameView::ITEM_PREFIX) + std::to_string(k);
        EXPECT_TRUE(engine::library().exists(name)) << name;
    }
    expectSounds({GameView::SOUND_ON_CLOUD, GameView::SOUND_DROP_CLOUD}, 50, 1200);
}

TEST_F(Game4AssetsTest, FiveLooksOfCloudsWholeAndBrokenFitTheLattice) {
    // Holds each cloud's set of pictures, so two symbols drawn from the same pictures fall
    // together into one entry. Five looks, each whole and broken, must leave ten.
    std::set<std::set<const void*>> looks;
    auto& model = GameModel::getInstance();
    for (int level = 0; level < GameModel::LOOKS; ++level) {
        // getTreeMc() picks the look from the model's level, which is shared state; it is put back
        // to 0 after the loops.
        model.level = level;
        for (int type : {GameModel::WHOLE, GameModel::BROKEN}) {
            auto cloud = model.getTreeMc(type);
            ASSERT_TRUE(cloud);
            SCOPED_TRACE(cloud->linkage());
            ASSERT_TRUE(engine::library().exists(cloud->linkage()));
            looks.insert(picturesOf(cloud->linkage()));
            // Room between two clouds of a row, and the chick's standing point on its top.
            auto box = cloud->getBounds(cloud.get());
            EXPECT_LE(box.width, 300);
            EXPECT_LT(box.x, -100);
            EXPECT_GT(box.x + box.width, 100);
            EXPECT_GE(box.y, -40);
            EXPECT_LE(box.y, 0);
            EXPECT_LT(box.y + box.height, GameView::Y_SPACE - 60) << "rows stay apart";
        }
    }
    model.level = 0;
    EXPECT_EQ(looks.size(), 10u) << "ten different pictures";
}

TEST_F(Game4AssetsTest, TheChickRestsAndHopsWithItsHopClipFirstOnFrameThree) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    EXPECT_GE(chick->totalFrames(), GameView::HOP_FRAME);
    EXPECT_FALSE(chick->isPlaying()) << "made at rest";
    chick->gotoAndStop(GameView::HOP_FRAME);
    ASSERT_GT(chick->numChildren(), 0);
    auto hop = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0));
    ASSERT_TRUE(hop);
    // The clip is started from HOP_CLIP_FROM, so it needs frames beyond that one to play.
    EXPECT_GT(hop->totalFrames(), GameView::HOP_CLIP_FROM);
    EXPECT_LE(hop->totalFrames(), 14) << "over within about the 0.2 s of a hop";
    chick->gotoAndStop(GameView::REST_FRAME);
    chick->gotoAndStop(GameView::HOP_FRAME);
    // The old clip is still held in hop, so a new one cannot share its address and the comparison
    // is sound.
    EXPECT_NE(chick->getChildAt(0), hop) << "a fresh hop at every entry";
    // It stands on its registration point.
    auto box = chick->getBounds(chick.get());
    EXPECT_NEAR(box.y + box.height, 0, 10);
}

TEST_F(Game4AssetsTest, TheButtonsHaveAHeldFrameAndTakeAPressAtTheirMiddle) {
    for (const char* name : {GameView::BTN_LEFT, GameView::BTN_RIGHT}) {
        SCOPED_TRACE(name);
        auto button = engine::library().make(name);
        EXPECT_EQ(button->totalFrames(), 2);
        EXPECT_FALSE(button->isPlaying());
        EXPECT_NE(picturesOf(name).size(), 1u) << "held looks different";
        // Both buttons are tried at the left one's place, since only the area around their own
        // middle matters here.
        button->setPosition(GameView::LEFT_X, GameView::BUTTON_Y);
        runtime.stage().addChild(button);
        runtime.advanceFrames(1);
        for (auto [dx, dy] : {std::pair{0.0, 0.0}, {-50.0, 0.0}, {50.0, 0.0}, {0.0, -50.0}, {0.0, 50.0}}) {
            auto target = runtime.stage().hitTarget(GameView::LEFT_X + dx, GameView::BUTTON_Y + dy);
            // The hit may be a shape inside the button, so being contained in it counts; a miss
            // gives no target and fails first.
            EXPECT_TRUE(target && button->contains(target.get())) << dx << "," << dy;
        }
        // Taken off again, or it would still lie on the spot where the next button is tried.
        runtime.stage().removeChild(button);
    }
}

TEST_F(Game4AssetsTest, TheGroundMeetsTheChicksFeetAndSlidesOffAfterTheFirstHop) {
    auto land = engine::library().make(GameView::LAND_MC);
    auto box = land->getBounds(land.get());
    EXPECT_NEAR(box.y + box.height, 0, 1) << "registration at its bottom edge";
    EXPECT_NEAR(GameView::LAND_Y + box.y, GameView::CHICK_Y, 12) << "its top under the chick";
    // The first hop moves the ground down one row. Registered at 800 and about 180 high, it ends
    // with its top near 800 + 220 - 180 = 840, which must lie below BOTTOM for it to be out of
    // sight.
    EXPECT_GT(GameView::LAND_Y + GameView::Y_SPACE - land->height(), GameView::BOTTOM);
    EXPECT_GE(box.width, 1280);
}

}  // namespace
}  // namespace zorvik::game_4
