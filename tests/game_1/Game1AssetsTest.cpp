// The art and sounds game_1 and the view pattern make by name: the frames and named children the
// code relies on.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_1/define/Define.h"
#include "game/miniGame/game_1/model/xml/ConfigXml.h"
#include "game/miniGame/game_1/view/GameView.h"
#include "mini/MiniGameView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvik::game_1 {
namespace {

class Game1AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game1AssetsTest, EverySymbolTheCodeMakesIsInTheLibrary) {
    // Clips are made by name, so a missing symbol would otherwise show only when play reaches it.
    expectSymbols({GameView::BACK_MC, GameView::CHICK_MC, GameView::DEAD_MC, Define::ITEM_1, Define::ITEM_2,
                   MiniGameView::TIME_BACK_MC, MiniGameView::STOP_MC, MiniGameView::HELP_MC, MiniGameView::TIME_ADD_MC,
                   "com.common.helpUIMc"});
    expectSounds({GameView::SOUND_CLICK_CHICK, GameView::SOUND_EGG_BROKEN, MiniGameView::SOUND_ADD_TIME}, 50, 1500);
}

TEST_F(Game1AssetsTest, TheChickRestsOnFrameOneAndHopsOnFrameTwo) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    EXPECT_EQ(chick->totalFrames(), 2);
    EXPECT_FALSE(chick->isPlaying()) << "made at rest";
    // The hop animation exists on frame 2 only, so code has to move the chick there before asking
    // for it.
    EXPECT_FALSE(chick->getChildByName("mc_anim"));
    chick->gotoAndStop(2);
    auto anim = chick->child<engine::MovieClip>("mc_anim");
    ASSERT_TRUE(anim);
    // With a single frame there would be no hop to see.
    EXPECT_GT(anim->totalFrames(), 1);
}

// A shell needs a frame for each life, and on each of them child 0 has to be the break animation.
TEST_F(Game1AssetsTest, EveryShellFrameStartsWithItsBreak) {
    // The number of frames needed follows from the layouts: giving an item_2 chick more lives than
    // before raises it, and the art must keep up.
    int highest = 0;
    for (int level = 0; level < ConfigXml::getInstance().getTotalMission(); ++level)
        for (const auto& c : ConfigXml::getInstance().getInfo(level))
            if (c.item == "item_2") highest = std::max(highest, c.life);
    // item_1 is held to two lives, as its chicks have in the given layouts.
    for (auto [name, lives] : {std::pair{Define::ITEM_1, 2}, std::pair{Define::ITEM_2, highest}}) {
        auto shell = engine::library().make(name);
        // Checked before the walk, which would otherwise ask for frames the clip does not have.
        // Spare frames are allowed.
        ASSERT_GE(shell->totalFrames(), lives) << name;
        for (int f = 1; f <= lives; ++f) {
            shell->gotoAndStop(f);
            ASSERT_GT(shell->numChildren(), 0) << name << " frame " << f;
            // Taken by position, not by name, so art placed beneath the animation in a frame would
            // fail here.
            auto breakClip = std::dynamic_pointer_cast<engine::MovieClip>(shell->getChildAt(0));
            ASSERT_TRUE(breakClip) << name << " frame " << f;
            EXPECT_GT(breakClip->totalFrames(), 1) << name << " frame " << f;
        }
    }
}

TEST_F(Game1AssetsTest, TheTimeAddedClipShowsItsSecondsOnEveryFrame) {
    auto clip = engine::library().make(MiniGameView::TIME_ADD_MC);
    ASSERT_GT(clip->totalFrames(), 30);
    // Every frame is visited because a named child can be absent from a single one, and the
    // seconds would then vanish partway through the animation.
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        auto num = clip->child<engine::MovieClip>("mc_num");
        ASSERT_TRUE(num) << "frame " << f;
        // The number clip needs at least six frames to choose from.
        EXPECT_GE(num->totalFrames(), 6);
    }
    auto pop = engine::library().make(GameView::DEAD_MC);
    // The pop has to be an animation, not a still picture.
    EXPECT_GT(pop->totalFrames(), 1);
    EXPECT_EQ(engine::library().make("com.common.helpUIMc")->totalFrames(), 15);
}

}  // namespace
}  // namespace zorvik::game_1
