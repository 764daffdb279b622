// The art and sounds game_7 makes by name: the frames and children the code relies on, trees that
// take a press anywhere on their cell, and the cross of a refused press (game_5's mark).
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Stage.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvik::game_7 {
namespace {

class Game7AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game7AssetsTest, EverySymbolAndSoundOfTheGameIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::TREE_MC, GameView::CHICK_MC});
    expectDistinctLooks(GameModel::THING_PREFIX, 5, "five kinds, five different insects");
    expectSounds({GameView::SOUND_ON_TREE, GameView::SOUND_EAT_INSECTS, GameView::SOUND_WRONG}, 50, 1200);
}

TEST_F(Game7AssetsTest, TheChickStandsLooksAndHopsWithItsHopClipFirstOnFrameThree) {
    auto chick = engine::library().make(GameView::CHICK_MC);
    EXPECT_EQ(chick->totalFrames(), 3);
    EXPECT_FALSE(chick->isPlaying()) << "made at rest";
    chick->gotoAndStop(GameView::HOP_FRAME);
    ASSERT_GT(chick->numChildren(), 0);
    auto hop = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0));
    ASSERT_TRUE(hop);
    EXPECT_GT(hop->totalFrames(), GameView::HOP_CLIP_FROM) << "played from its frame 2 to a later last frame";
    // A fresh hop every time the chick enters frame 3.
    chick->gotoAndStop(GameView::STAND_FRAME);
    chick->gotoAndStop(GameView::HOP_FRAME);
    EXPECT_NE(chick->getChildAt(0), hop);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0))->currentFrame(), 1);
}

TEST_F(Game7AssetsTest, ATreeTakesAPressAnywhereOnItsCellAndNoFurther) {
    auto tree = engine::library().make(GameView::TREE_MC);
    tree->setPosition(640, 400);
    runtime.stage().addChild(tree);
    runtime.advanceFrames(1);
    auto onTree = [&](double x, double y) {
        auto target = runtime.stage().hitTarget(x, y);
        return target && tree->contains(target.get());
    };
    // The cells are 180 x 195 apart: a press near a cell's corner is still its tree's ...
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {-80.0, -86.0}, {80.0, -86.0}, {-80.0, 86.0}, {80.0, 86.0}, {0.0, 60.0}})
        EXPECT_TRUE(onTree(640 + dx, 400 + dy)) << dx << "," << dy;
    // ... and none reaches into the next cell.
    for (auto [dx, dy] : {std::pair{-92.0, 0.0}, {92.0, 0.0}, {0.0, -100.0}, {0.0, 100.0}})
        EXPECT_FALSE(onTree(640 + dx, 400 + dy)) << dx << "," << dy;
}

// The cross is game_5's: without it a refused press would show the missing-symbol placeholder.
TEST_F(Game7AssetsTest, TheCrossOfARefusedPressIsDrawnAndPlays) {
    ASSERT_TRUE(engine::library().exists(GameView::CHA_MC)) << GameView::CHA_MC << " is missing";
    auto mark = engine::library().make(GameView::CHA_MC);
    EXPECT_GT(mark->totalFrames(), 1);
    EXPECT_TRUE(mark->isPlaying());
}

}  // namespace
}  // namespace zorvik::game_7
