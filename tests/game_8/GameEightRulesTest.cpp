// game_8's rules that need no round: the difficulty table ball by ball, and where the next ball lands.
#include <engine/Library.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zorvik::game_8 {
namespace {

const double JUST_BELOW_ONE = std::nextafter(1.0, 0.0);
// Just below 1 for a draw that is added to a position: the sum of the largest draw and a position
// rounds to the next whole number in doubles.
constexpr double NEARLY_ONE = 0.9999;

struct ThingCase {
    int index;
    int art;
    double time;
    int delayLow, delayHigh;  // the waits for draws 0 and just below 1
    int clockBaseDelay;
    int addTime;
};

// The rows' edges, both sides of each, the burst ball by ball, and far beyond the table.
const ThingCase THING_CASES[] = {
    {0, 1, 0.3, 840, 999, 5600, 5000},    {37, 1, 0.3, 840, 999, 5600, 5000},   {38, 2, 0.3, 660, 839, 4600, 5000},
    {104, 2, 0.3, 660, 839, 4600, 5000},  {105, 3, 0.28, 540, 759, 5100, 5000}, {175, 3, 0.28, 540, 759, 5100, 5000},
    {176, 4, 0.26, 440, 619, 5320, 5000}, {236, 4, 0.26, 440, 619, 5320, 5000}, {237, 5, 0.25, 320, 459, 4400, 4000},
    {292, 5, 0.25, 320, 459, 4400, 4000}, {293, 5, 0.24, 260, 399, 3740, 3000}, {338, 5, 0.24, 260, 399, 3740, 3000},
    {339, 5, 0.23, 30, 30, 100000, 3000}, {340, 1, 0.23, 30, 30, 100000, 3000}, {341, 2, 0.23, 30, 30, 100000, 3000},
    {342, 3, 0.23, 30, 30, 100000, 3000}, {343, 4, 0.23, 30, 30, 100000, 3000}, {344, 5, 0.22, 300, 399, 3500, 3000},
    {373, 5, 0.22, 300, 399, 3500, 3000}, {374, 5, 0.15, 200, 299, 3000, 2000}, {1000, 5, 0.15, 200, 299, 3000, 2000},
};

TEST(Game8Rules, EachBallTakesItsRowOfTheDifficultyTable) {
    for (const auto& c : THING_CASES) {
        for (auto [draw, delay] : {std::pair{0.0, c.delayLow}, std::pair{JUST_BELOW_ONE, c.delayHigh}}) {
            const auto s = GameModel::settingsFor(c.index, draw);
            EXPECT_EQ(s.art, c.art) << "ball " << c.index;
            EXPECT_DOUBLE_EQ(s.time, c.time) << "ball " << c.index;
            EXPECT_EQ(s.thingDelay, delay) << "ball " << c.index << " draw " << draw;
            EXPECT_EQ(s.clockBaseDelay, c.clockBaseDelay) << "ball " << c.index;
            EXPECT_EQ(s.addTime, c.addTime) << "ball " << c.index;
        }
    }
    // A draw in the middle of a range stays inside it, whole.
    EXPECT_EQ(GameModel::settingsFor(0, 0.5).thingDelay, 920);
}

TEST(Game8Rules, GetThingSetsTheModelFromItsBallsRowAndMakesThatBall) {
    engine::library().setRoot(ZORVIK_ASSETS_DIR);
    engine::testing::Headless runtime;
    auto& model = GameModel::getInstance();
    // What the model holds before the first ball of the run.
    EXPECT_EQ(model.add_time, 5000);
    EXPECT_EQ(model.thingDelay, 80);
    EXPECT_EQ(model.clockBaseDelay, 6600);
    EXPECT_THROW(GameModel(), std::logic_error);
    for (const auto& c : THING_CASES) {
        auto ball = model.getThing(c.index);
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->linkage(), std::string(GameModel::THING_PREFIX) + std::to_string(c.art)) << c.index;
        EXPECT_DOUBLE_EQ(model.time, c.time) << c.index;
        EXPECT_GE(model.thingDelay, c.delayLow) << c.index;
        EXPECT_LE(model.thingDelay, c.delayHigh) << c.index;
        EXPECT_EQ(model.clockBaseDelay, c.clockBaseDelay) << c.index;
        EXPECT_EQ(model.add_time, c.addTime) << c.index;
    }
}

struct LandingCase {
    int lastX;
    double side, spread, redraw;
    int expected;
    const char* what;
};

const LandingCase LANDING_CASES[] = {
    {640, 0.0, 0.0, 0.5, 540, "left by the least step"},
    {640, 0.49, NEARLY_ONE, 0.5, 390, "left by the most (fraction cut)"},
    {640, 0.5, 0.0, 0.5, 740, "right by the least step"},
    {640, 0.99, NEARLY_ONE, 0.5, 889, "right by the most"},
    {790, 0.7, 0.0, 0.0, 890, "890 itself is no redraw"},
    {790, 0.7, 0.01, 0.0, 970, "above 890: redrawn, at most 970"},
    {800, 0.7, 0.5, NEARLY_ONE, 870, "above 890: redrawn, at least 870"},
    {391, 0.2, 0.0, 0.0, 291, "291 is no redraw"},
    {390, 0.2, 0.0, 0.0, 320, "290 or less: redrawn, at least 320"},
    {420, 0.2, NEARLY_ONE, NEARLY_ONE, 419, "290 or less: redrawn, at most 419"},
};

TEST(Game8Rules, TheNextLandingPointIsAStepAwayAndRedrawnPastTheEdges) {
    for (const auto& c : LANDING_CASES)
        EXPECT_EQ(GameView::landingPoint(c.lastX, c.side, c.spread, c.redraw), c.expected) << c.what;
    EXPECT_EQ(GameView::firstLastX(0), 540);
    EXPECT_EQ(GameView::firstLastX(JUST_BELOW_ONE), 739);
}

}  // namespace
}  // namespace zorvik::game_8
