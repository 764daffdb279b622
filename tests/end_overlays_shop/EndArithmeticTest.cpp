// The end screen's count-up and experience-bar arithmetic.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/end/EndCountUp.h"
#include "game/ui/end/ExpBar.h"

namespace zorvik {
namespace {

struct CountRun {
    std::vector<int> redraws;
    int ticks = 0;
};

CountRun runCount(int score) {
    EndCountUp c(score);
    CountRun run;
    for (int i = 0; i < 1000 && !c.done(); ++i)
        if (auto v = c.tick()) run.redraws.push_back(*v);
    run.ticks = c.ticks();
    return run;
}

TEST(EndCountUp, ScoreSevenCountsInOnesOverFiftyOneTicks) {
    // 0.14 summed fifty times falls just short of 7 in doubles: the seventh redraw needs a 51st tick.
    auto run = runCount(7);
    EXPECT_EQ(run.redraws, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(run.ticks, 51);
}

TEST(EndCountUp, ScoreSeventyFiveCountsInUnevenStepsAndEndsExactly) {
    auto run = runCount(75);
    ASSERT_GE(run.redraws.size(), 6u);
    EXPECT_EQ(std::vector<int>(run.redraws.begin(), run.redraws.begin() + 6), (std::vector<int>{3, 4, 6, 9, 10, 12}));
    EXPECT_EQ(run.redraws.back(), 75);
    EXPECT_EQ(run.ticks, 50);
}

TEST(EndCountUp, TableOfScores) {
    struct Case {
        int score;
        int redraws;  // how many times the row is drawn
        int maxTicks;
    };
    for (const Case& c : {Case{1, 1, 51}, Case{30, 30, 51}, Case{50, 50, 51}, Case{51, 0, 51}, Case{123456, 0, 51}}) {
        SCOPED_TRACE(c.score);
        auto run = runCount(c.score);
        ASSERT_FALSE(run.redraws.empty());
        EXPECT_EQ(run.redraws.back(), c.score);  // ends on exactly the score
        if (c.redraws) {
            EXPECT_EQ(int(run.redraws.size()), c.redraws);
        }
        EXPECT_GE(run.ticks, 50);
        EXPECT_LE(run.ticks, c.maxTicks);
        for (size_t i = 1; i < run.redraws.size(); ++i) EXPECT_GT(run.redraws[i], run.redraws[i - 1]);
    }
}

TEST(EndCountUp, ScoreZeroHasNothingToCount) {
    EndCountUp c(0);
    EXPECT_TRUE(c.done());
    EXPECT_FALSE(c.tick().has_value());
}

TEST(ExpBar, FramesAreComputedInDoubles) {
    EXPECT_EQ(ExpBar::frameOf(87, 150), 57);  // 0.58 x 100 is 57.99... in doubles
    EXPECT_EQ(ExpBar::frameOf(8, 10), 80);
    EXPECT_EQ(ExpBar::frameOf(1, 30), 3);
    EXPECT_EQ(ExpBar::frameOf(0, 10), 0);
    EXPECT_EQ(ExpBar::frameOf(5, 0), 0);
}

TEST(ExpBar, ARunAcrossALevelUpWrapsThroughTheLastFrame) {
    EXPECT_EQ(ExpBar::framesToRun(80, 90, 100), 10);
    EXPECT_EQ(ExpBar::framesToRun(80, 3, 100), 23);  // 80 % of level 0 to 3 % of level 1
    EXPECT_EQ(ExpBar::framesToRun(40, 40, 100), 0);
}

}  // namespace
}  // namespace zorvik
