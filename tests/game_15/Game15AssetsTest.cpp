// The art and sounds game_15 makes by name: the frames and children the code relies on, and a sum
// row whose widest numbers still leave its signs clear.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_15/view/GameView.h"
#include "mini/MiniGameView.h"
#include "view/NumUtils.h"

#include <gtest/gtest.h>

namespace zorvik::game_15 {
namespace {

class Game15AssetsTest : public zorvik::testing::GameAssetsFixture {
protected:
    engine::Rectangle boundsAt(const engine::DisplayObjectPtr& o, double x, double y) {
        o->setPosition(x, y);
        runtime.stage().addChild(o);
        auto b = o->getBounds(&runtime.stage());
        runtime.stage().removeChild(o);
        return b;
    }
};

TEST_F(Game15AssetsTest, EverySymbolAndSoundTheGameMakesIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::CHICK_1, GameView::CHICK_2, GameView::GOU_MC, GameView::CHA_MC,
                   GameView::ADDITION_MC, GameView::EQUAL_MC, GameView::WEN_MC, GameView::READY_TXT_MC,
                   GameView::CORRECT_TXT_MC, NumUtils::FONT_1});
    expectSounds({GameView::SOUND_CORRECT, GameView::SOUND_WRONG}, 50, 1200);
}

// Frame 1 at rest with no clip at child index 1; frame 2 with the reaction clip there, which runs
// to its last frame and stands.
TEST_F(Game15AssetsTest, EachChickReactsOnFrameTwoThroughItsSecondChild) {
    for (const char* name : {GameView::CHICK_1, GameView::CHICK_2}) {
        auto chick = engine::library().make(name);
        EXPECT_EQ(chick->totalFrames(), 2) << name;
        EXPECT_FALSE(chick->isPlaying()) << name << " is made at rest";
        ASSERT_GE(chick->numChildren(), 2) << name;
        EXPECT_FALSE(std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(1))) << name;
        chick->gotoAndStop(2);
        ASSERT_GE(chick->numChildren(), 2) << name;
        auto reaction = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(1));
        ASSERT_TRUE(reaction) << name;
        EXPECT_GT(reaction->totalFrames(), 10) << name;
        runtime.stage().addChild(chick);
        runtime.advanceFrames(reaction->totalFrames() + 5);
        EXPECT_TRUE(reaction->atLastFrame()) << name << " stands on its last frame";
        runtime.stage().removeChild(chick);
    }
}

TEST_F(Game15AssetsTest, AnswerButtonsHaveAnUpAndAPressedFrameAndDoNotTouch) {
    for (const char* name : {GameView::GOU_MC, GameView::CHA_MC}) {
        auto b = engine::library().make(name);
        EXPECT_EQ(b->totalFrames(), 2) << name;
        EXPECT_FALSE(b->isPlaying()) << name;
    }
    const auto gou = boundsAt(engine::library().make(GameView::GOU_MC), GameView::CHICK_1_X, GameView::BUTTON_Y);
    const auto cha = boundsAt(engine::library().make(GameView::CHA_MC), GameView::CHICK_2_X, GameView::BUTTON_Y);
    EXPECT_LT(gou.x + gou.width, cha.x) << "a finger between them presses neither";
    EXPECT_GT(gou.width, 100) << "big enough for a thumb";
    EXPECT_LE(gou.y + gou.height, 800) << "on the stage";
}

// The widest sum, 10 + 10 = 21: each digit row and sign keeps its own place in the row.
TEST_F(Game15AssetsTest, TheWidestSumRowLeavesItsSignsClear) {
    std::vector<engine::Rectangle> row;
    for (int i = 0; i < 5; ++i) {
        const double x = GameView::ROW_X + i * GameView::ROW_STEP;
        engine::DisplayObjectPtr piece;
        if (i == 1) piece = engine::library().make(GameView::ADDITION_MC);
        else if (i == 3) piece = engine::library().make(GameView::EQUAL_MC);
        else piece = NumUtils::showNum(i == 4 ? 21 : 10, GameView::DIGIT_SPACING, NumUtils::FONT_1, "center");
        row.push_back(boundsAt(piece, x, GameView::ROW_Y));
    }
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_LT(row[i].x + row[i].width, row[i + 1].x) << "pieces " << i << " and " << i + 1 << " overlap";
    // The score label ends before a two-digit score begins.
    const auto label = boundsAt(engine::library().make(GameView::CORRECT_TXT_MC), GameView::LABEL_X, GameView::SCORE_Y);
    const auto score = boundsAt(NumUtils::showNum(99, GameView::DIGIT_SPACING, NumUtils::FONT_1, "center"),
                                GameView::SCORE_X, GameView::SCORE_Y);
    EXPECT_LT(label.x + label.width, score.x);
    // The ready prompt ends before the help button.
    const auto ready = boundsAt(engine::library().make(GameView::READY_TXT_MC), GameView::READY_X, GameView::READY_Y);
    EXPECT_LT(ready.x + ready.width, 962);
}

}  // namespace
}  // namespace zorvik::game_15
