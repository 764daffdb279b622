// The art and sounds game_12 makes by name, and the sizes and registration points the rules stand
// on: a brick is 87 px square with its x at its centre (landing is decided by x +- 43.5) and its foot
// at its y (rows stop 87 apart and stand on each other); the dust puff runs at least 14 frames.
#include "../support/Drawn.h"
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include "game/miniGame/game_12/view/GameView.h"
#include "mini/MiniGameView.h"

namespace zorvik::game_12 {
namespace {

class Game12AssetsTest : public zorvik::testing::GameAssetsFixture {
protected:
    static std::string grid(int n) { return std::string(GameView::GRID_PREFIX) + std::to_string(n); }
};

TEST_F(Game12AssetsTest, EverySymbolAndSoundTheCodeMakesIsInTheLibrary) {
    std::vector<std::string> names{GameView::BACK_MC, GameView::LAND_MC, GameView::CLOUD_MC, GameView::HOOK_MC,
                                   GameView::DUST_MC};
    for (int n = 1; n <= GameView::GRID_KINDS; ++n) names.push_back(grid(n));
    for (auto& name : names) EXPECT_TRUE(engine::library().exists(name)) << name;
    expectSounds({GameView::SOUND_DROP, MiniGameView::SOUND_ADD_TIME}, 50, 1500);
    expectStageBackground(GameView::BACK_MC);
}

TEST_F(Game12AssetsTest, BricksAre87SquareStandingOnTheirFootAtTheirCentre) {
    for (int n = 1; n <= GameView::GRID_KINDS; ++n) {
        auto brick = engine::library().make(grid(n));
        EXPECT_EQ(brick->totalFrames(), 1) << n;
        auto box = brick->getBounds(brick.get());
        EXPECT_DOUBLE_EQ(box.x, -GameView::HALF_GRID) << n;
        EXPECT_DOUBLE_EQ(box.width, GameView::GRID_WIDTH) << n;
        EXPECT_DOUBLE_EQ(box.y, -GameView::GRID_WIDTH) << n;
        EXPECT_DOUBLE_EQ(box.height, GameView::GRID_WIDTH) << n;
    }
}

TEST_F(Game12AssetsTest, TheSceneryStandsWhereTheTowerNeedsIt) {
    // The ground reaches across the stage and up to the base row's foot (733 on the stage).
    auto land = engine::library().make(GameView::LAND_MC);
    auto g = land->getBounds(land.get());
    EXPECT_LE(GameView::GROUND_X + g.x, 0);
    EXPECT_GE(GameView::GROUND_X + g.x + g.width, 1280);
    EXPECT_LE(GameView::GROUND_Y + g.y, GameView::BASE_Y);
    EXPECT_GE(GameView::GROUND_Y + g.y + g.height, 800);
    // The hook hangs from the top of the stage down to the row's top (230 - 87).
    auto hook = engine::library().make(GameView::HOOK_MC);
    auto h = hook->getBounds(hook.get());
    EXPECT_LE(h.y, 0);
    EXPECT_NEAR(h.y + h.height, GameView::ROW_Y - GameView::GRID_WIDTH, 6);
    EXPECT_NEAR(h.x + h.width / 2, 0, 4) << "centred over the row";
    // A cloud is centred on its place.
    auto cloud = engine::library().make(GameView::CLOUD_MC);
    auto c = cloud->getBounds(cloud.get());
    EXPECT_NEAR(c.x + c.width / 2, 0, 6);
    EXPECT_NEAR(c.y + c.height / 2, 0, 6);
}

TEST_F(Game12AssetsTest, TheDustPuffRunsFourteenFramesAtTheBricksFoot) {
    auto dust = engine::library().make(GameView::DUST_MC);
    EXPECT_GE(dust->totalFrames(), 14);
    EXPECT_TRUE(dust->isPlaying());
    auto d = dust->getBounds(dust.get());
    EXPECT_NEAR(d.x + d.width / 2, 0, 4) << "spread evenly to both sides of the foot";
    EXPECT_LE(d.y + d.height, 30) << "not far below the foot";
}

// A sheet to look at: the ten bricks in two rows on the meadow, a puff at a brick's foot, the hook
// with a row under it and two clouds.
TEST_F(Game12AssetsTest, TheSheetIsDrawn) {
    runtime.stage().addChild(engine::library().make(GameView::BACK_MC));
    auto land = engine::library().make(GameView::LAND_MC);
    land->setPosition(GameView::GROUND_X, GameView::GROUND_Y);
    runtime.stage().addChild(land);
    for (double x : {200.0, 900.0}) {
        auto cloud = engine::library().make(GameView::CLOUD_MC);
        cloud->setPosition(x, 400);
        runtime.stage().addChild(cloud);
    }
    for (int n = 1; n <= GameView::GRID_KINDS; ++n) {
        auto brick = engine::library().make(grid(n));
        const int i = (n - 1) % 5;
        brick->setPosition(GameView::brickX(5, 640, i), n <= 5 ? GameView::BASE_Y : GameView::HIT_HEIGHT);
        runtime.stage().addChild(brick);
        if (n == 8) {
            auto dust = engine::library().make(GameView::DUST_MC);
            dust->stop();
            dust->gotoAndStop(6);
            brick->addChild(dust);
        }
    }
    auto hook = engine::library().make(GameView::HOOK_MC);
    hook->setPosition(640, GameView::GZ_Y);
    runtime.stage().addChild(hook);
    for (int i = 0; i < 3; ++i) {
        auto brick = engine::library().make(grid(i + 1));
        brick->setPosition(GameView::brickX(3, 640, i), GameView::ROW_Y);
        runtime.stage().addChild(brick);
    }
    runtime.advanceFrames(2);
    zorvik::testing::expectEachPieceDrawn(runtime, 50);
    EXPECT_FALSE(runtime.savePng("game_12-items").empty());
}

}  // namespace
}  // namespace zorvik::game_12
