// The art and sounds game_2 makes by name: the frames and children the code relies on (the chick's
// four inner clips, the landing frame and last frame of the jump and the climb, the buttons' held
// frame), nests that fit the 145 px slots around their standing point, and the sounds.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik::game_2 {
namespace {

class Game2AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game2AssetsTest, EverySymbolAndSoundOfTheGameIsInTheLibrary) {
    std::vector<std::string> names{GameView::BACK_MC,     GameView::NEXT_ONE_BTN, GameView::NEXT_TWO_BTN,
                                   GameView::CHICK_MC,    GameView::CLOCK_MC,     GameView::DROP_WAVE_MC,
                                   GameModel::ITEM_WINDOW};
    // Leaf names are joined at run time from a look and a variant, ten in all, so a missing one
    // shows only when it is looked up. Look 3 with variant 2 ends in "3_2".
    for (int look = 1; look <= 5; ++look)
        for (int variant = 1; variant <= 2; ++variant)
            names.push_back(std::string(GameModel::LEAF_PREFIX) + std::to_string(look) + "_" + std::to_string(variant));
    for (int i = 1; i <= 5; ++i) names.push_back(std::string(GameModel::ITEM_PREFIX) + std::to_string(i));
    // An expectation, not an assertion, so one run lists every missing name.
    for (auto& name : names) EXPECT_TRUE(engine::library().exists(name)) << name;
    expectSounds({GameView::SOUND_ON_HENHOUSE, GameView::SOUND_DROP}, 100, 1000);
}

TEST_F(Game2AssetsTest, TheChickShowsOneFreshInnerClipPerFrameAndItsMovesLandAtFrameFive) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    EXPECT_EQ(chick->totalFrames(), 4);
    EXPECT_FALSE(chick->isPlaying());
    // Linkages of the inner clips; four distinct ones at the end prove that no two frames share a
    // clip.
    std::set<std::string> inner;
    for (int frame = 1; frame <= 4; ++frame) {
        chick->gotoAndStop(frame);
        ASSERT_GT(chick->numChildren(), 0) << frame;
        // Fetched again after each frame change, because the child at index 0 belongs to the frame
        // being shown.
        auto clip = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0));
        ASSERT_TRUE(clip) << frame;
        inner.insert(clip->linkage());
        EXPECT_EQ(clip->currentFrame(), 1);
        if (frame == GameView::JUMP_FRAME || frame == GameView::CLIMB_FRAME) {
            // Strictly greater: a clip ending on the landing frame itself would leave no later
            // frame to mark the end of the move.
            EXPECT_GT(clip->totalFrames(), GameView::LANDING_FRAME) << "the last frame ends the move after the landing";
            // It plays once and stays on its last frame.
            runtime.stage().addChild(chick);
            // Five frames more than the clip holds, so a looping clip would have wrapped round and
            // failed the next check.
            runtime.advanceFrames(clip->totalFrames() + 5);
            EXPECT_TRUE(clip->atLastFrame());
            runtime.stage().removeChild(chick);
        }
    }
    EXPECT_EQ(inner.size(), 4u);
    // The jump clip was run to its end in the loop above. Leaving its frame and coming back must
    // give a clip at frame 1, not the finished one.
    chick->gotoAndStop(GameView::REST_FRAME);
    chick->gotoAndStop(GameView::JUMP_FRAME);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0))->currentFrame(), 1) << "made fresh";
}

TEST_F(Game2AssetsTest, ButtonsHaveAHeldFrameAndTheSplashPlays) {
    for (const char* name : {GameView::NEXT_ONE_BTN, GameView::NEXT_TWO_BTN}) {
        auto b = engine::library().make(name);
        EXPECT_EQ(b->totalFrames(), 2) << name;
        EXPECT_FALSE(b->isPlaying()) << name;
        // Measured in the button's own coordinates, so its place on the stage is added separately
        // below.
        auto box = b->getBounds(b.get());
        EXPECT_GE(box.x, 0) << "registration top-left";
        EXPECT_LE(box.x + box.width, 220) << name;
        // Both buttons are tried at the second one's x, so either art must end within the 1280 px
        // width there.
        EXPECT_LE(GameView::TWO_BTN_X + box.x + box.width, 1280) << name;
    }
    auto splash = engine::library().make(GameView::DROP_WAVE_MC);
    EXPECT_GT(splash->totalFrames(), 5);
    EXPECT_TRUE(splash->isPlaying());
}

TEST_F(Game2AssetsTest, NestsFitTheirSlotsAroundTheStandingPoint) {
    for (int look = 1; look <= 5; ++look)
        for (int variant = 1; variant <= 2; ++variant) {
            const std::string name =
                std::string(GameModel::LEAF_PREFIX) + std::to_string(look) + "_" + std::to_string(variant);
            auto nest = engine::library().make(name);
            EXPECT_EQ(nest->totalFrames(), 1) << name;
            auto box = nest->getBounds(nest.get());
            EXPECT_LE(box.width, 140) << name;
            // The middle of the art may lie at most 2 px from the registration point: x -70 with
            // width 140 gives 0 and passes, x -66 gives 4 and fails.
            EXPECT_NEAR(box.x + box.width / 2, 0, 2) << name;
            // Together with the next check, this puts the registration point strictly between the
            // nest's top and bottom edges.
            EXPECT_LT(box.y, 0) << name;
            EXPECT_GT(box.y + box.height, 0) << name;
        }
}

}  // namespace
}  // namespace zorvik::game_2
