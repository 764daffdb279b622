// The art and sounds game_5 makes by name: the frames the code drives, marks that take themselves
// off, a chick that plays, and circles that hold their number and keep clear of their neighbours.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_5/model/xml/ConfigXml.h"
#include "game/miniGame/game_5/view/GameView.h"
#include "view/NumUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik::game_5 {
namespace {

class Game5AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game5AssetsTest, EverySymbolAndSoundTheGameMakesIsInTheLibrary) {
    expectSymbols({GameView::BACK_MC, GameView::CHICK_MC, GameView::CIRCLE_MC, GameView::GOU_MC, GameView::CHA_MC,
                   NumUtils::FONT_2});
    expectSounds({GameView::SOUND_CORRECT, GameView::SOUND_WRONG}, 100, 1200);
}

TEST_F(Game5AssetsTest, TheBoardFillsTheStageAndTheChickPlaysOnItsOwn) {
    expectStageBackground(GameView::BACK_MC);
    auto chick = engine::library().make(GameView::CHICK_MC);
    EXPECT_GT(chick->totalFrames(), 1);
    EXPECT_TRUE(chick->isPlaying()) << "made playing, it loops";
    runtime.stage().addChild(chick);
    runtime.advanceFrames(chick->totalFrames() + 3);
    EXPECT_TRUE(chick->isPlaying());
    // It sits in the middle: no circle's place lies on it or close by.
    auto c = chick->getBounds(chick.get());
    for (const auto& p : ConfigXml::getInstance().getInfo()) {
        const double dx = std::max({c.x + GameView::CHICK_X - p.x, p.x - (c.x + c.width + GameView::CHICK_X), 0.0});
        const double dy = std::max({c.y + GameView::CHICK_Y - p.y, p.y - (c.y + c.height + GameView::CHICK_Y), 0.0});
        EXPECT_GT(std::hypot(dx, dy), 30) << p.x << "," << p.y;
    }
}

TEST_F(Game5AssetsTest, TheCircleIsMadeStoppedWithFiveLooksThatHoldTheirNumber) {
    auto circle = engine::library().make(GameView::CIRCLE_MC);
    EXPECT_EQ(circle->totalFrames(), 5);
    EXPECT_FALSE(circle->isPlaying()) << "a circle keeps its look";
    auto numbers = NumUtils::showNum(88, GameView::NUM_SPACING, NumUtils::FONT_2, "center", 1);
    auto n = numbers->getBounds(numbers.get());
    for (int look = 1; look <= 5; ++look) {
        circle->gotoAndStop(look);
        auto b = circle->getBounds(circle.get());
        // Centred, so that it turns in place; narrower than the closest two places lie apart (~131 px).
        EXPECT_NEAR(b.x + b.width / 2, 0, 2) << "look " << look;
        EXPECT_NEAR(b.y + b.height / 2, 0, 2) << "look " << look;
        EXPECT_LE(b.width, 130) << "look " << look;
        EXPECT_GE(b.width, 100) << "look " << look;
        // A two-digit number fits inside, whatever way the circle has turned.
        EXPECT_LT(std::hypot(n.width / 2, n.height / 2), b.width / 2 - 10) << "look " << look;
    }
    // The five looks side by side, a number on each, turned as in play: build/screens/game_5-looks.png.
    for (int look = 1; look <= 5; ++look) {
        auto c = engine::library().make(GameView::CIRCLE_MC);
        c->gotoAndStop(look);
        c->setPosition(160 + 240 * (look - 1), 400);
        c->setRotation(-30 + 15 * look);
        c->addChild(NumUtils::showNum(look * 19, GameView::NUM_SPACING, NumUtils::FONT_2, "center", 1));
        runtime.stage().addChild(c);
    }
    EXPECT_FALSE(runtime.savePng("game_5-looks").empty());
}

TEST_F(Game5AssetsTest, TheMarksPlayOnceAndTakeThemselvesOff) {
    for (const char* name : {GameView::GOU_MC, GameView::CHA_MC}) {
        auto mark = engine::library().make(name);
        ASSERT_GT(mark->totalFrames(), 10) << name;
        runtime.stage().addChild(mark);
        runtime.advanceFrames(mark->totalFrames() - 2);
        EXPECT_TRUE(mark->parent()) << name << " shows for its whole length";
        runtime.advanceFrames(4);
        EXPECT_FALSE(mark->parent()) << name;
        EXPECT_FALSE(mark->isPlaying()) << name;
    }
}

}  // namespace
}  // namespace zorvik::game_5
