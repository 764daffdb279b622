// The round clock: remaining time from the start stamp, credited pauses, added time, and the tick
// and pulse as it passes the last whole seconds.
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "RoundAssets.h"
#include "view/NumUtils.h"
#include "view/TimeView.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvik::testing {
namespace {

class TimeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<TimeView>(20000, NumUtils::FONT_1, TimeView::POINT_MC,
                                           std::vector<std::string>{NumUtils::FONT_4, NumUtils::FONT_5},
                                           TimeView::SOUND_COUNT_DOWN);
        runtime.stage().addChild(clock);
        engine::sound::clearPlayed();
    }

    int64_t now() { return runtime.now(); }
    // Reads the clock as if it had been started `elapsed` ms ago (pauses aside).
    int readAfter(int64_t elapsed) { return clock->start(now() - elapsed, NumUtils::FONT_1); }
    int ticks() {
        int n = 0;
        for (auto& r : engine::sound::played()) n += r.linkage == TimeView::SOUND_COUNT_DOWN;
        return n;
    }
    // The four digits the clock shows, and the digit set they are drawn in.
    std::string shown() {
        std::string out;
        for (auto& row : clock->digitLayer()->children())
            for (auto& d : std::static_pointer_cast<engine::Sprite>(row)->children())
                out += static_cast<char>('0' + std::static_pointer_cast<engine::MovieClip>(d)->currentFrame() - 1);
        return out;
    }
    std::string shownSet() {
        auto row = std::static_pointer_cast<engine::Sprite>(clock->digitLayer()->getChildAt(0));
        return std::static_pointer_cast<engine::MovieClip>(row->getChildAt(0))->linkage();
    }

    RoundAssets assets;
    engine::testing::Headless runtime;
    std::shared_ptr<TimeView> clock;
};

TEST_F(TimeViewTest, ShowsItsStartTimeAtOnceAroundTheSeparator) {
    EXPECT_EQ(shown(), "2000");
    EXPECT_EQ(shownSet(), NumUtils::FONT_1);
    EXPECT_EQ(clock->separator()->currentFrame(), 1);
    EXPECT_EQ(clock->separator()->x(), -9);
    EXPECT_EQ(clock->separator()->y(), 2);
    auto seconds = clock->digitLayer()->getChildAt(0);
    auto hundredths = clock->digitLayer()->getChildAt(1);
    EXPECT_EQ(seconds->x(), -27);
    EXPECT_EQ(hundredths->x(), 33);
    EXPECT_EQ(seconds->y(), -5);
    // Seconds end at the row's origin, hundredths begin there; 45 px apart, at scale 0.7.
    auto sRow = std::static_pointer_cast<engine::Sprite>(seconds);
    EXPECT_EQ(sRow->getChildAt(0)->x(), -45);
    EXPECT_EQ(sRow->getChildAt(1)->x(), 0);
    EXPECT_DOUBLE_EQ(sRow->getChildAt(0)->scaleX(), 0.7);
    EXPECT_EQ(std::static_pointer_cast<engine::Sprite>(hundredths)->getChildAt(1)->x(), 45);
}

TEST_F(TimeViewTest, CountsDownFromTheStartStampAndCreditsPauses) {
    const int64_t t = now();
    runtime.advance(5000);
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 15000);
    EXPECT_EQ(shown(), "1500");
    runtime.advance(1000);  // t + 6000
    clock->stop();
    runtime.advance(3000);  // t + 9000
    clock->resume();
    runtime.advance(1000);  // t + 10000
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 13000);
    EXPECT_EQ(clock->stopTime(), 3000);
}

TEST_F(TimeViewTest, APauseBeforeTheFirstStartCostsNothing) {
    clock->stop();
    runtime.advance(4000);
    clock->resume();
    runtime.advance(500);
    const int64_t t = now();
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 20000);
    EXPECT_EQ(clock->stopTime(), 0);
}

TEST_F(TimeViewTest, APauseAfterABonusLiftedTheClockAboveItsStartIsStillCredited) {
    const int64_t t = now();
    runtime.advance(1000);
    clock->addTime(3000, NumUtils::FONT_1);
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 22000);  // above the start time of 20000
    clock->stop();
    runtime.advance(4000);
    clock->resume();
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 22000);  // the pause took nothing off
}

TEST_F(TimeViewTest, ResumingWithoutAPauseCreditsNothing) {
    const int64_t t = now();
    runtime.advance(2000);
    clock->resume();
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 18000);
}

TEST_F(TimeViewTest, TicksOnlyWhenTheClockDropsBelowAWholeSecondInTheLastFive) {
    struct Step {
        int remaining;
        bool ticks;
    };
    const std::vector<std::vector<Step>> runs = {
        {{5010, false}, {4990, true}},                          // 5.01 -> 4.99
        {{4990, false}, {4500, false}},                         // 4.99 -> 4.50 (from a fresh clock: p reads 0)
        {{5500, false}, {3200, true}},                          // a jump over two seconds ticks once
        {{6100, false}, {5900, false}, {5000, false}},          // above 5 s nothing ticks
        {{1010, false}, {990, true}, {10, false}, {0, false}},  // ticks at 1 s, not at 0
    };
    for (auto& run : runs) {
        SetUp();
        int before = ticks();
        for (auto& step : run) {
            readAfter(20000 - step.remaining);
            const int now = ticks();
            EXPECT_EQ(now - before, step.ticks ? 1 : 0) << "at " << step.remaining;
            if (step.ticks) {
                EXPECT_EQ(clock->separator()->currentFrame(), TimeView::SEPARATOR_LAST_SECONDS);
                EXPECT_TRUE(clock->isUnderFiveEffect());
                EXPECT_EQ(shownSet(), NumUtils::FONT_5);
            }
            before = now;
        }
        runtime.stage().removeChild(clock);
    }
}

TEST_F(TimeViewTest, TheLastSecondsPulseGrowsTheClockAndEndsByItself) {
    readAfter(20000 - 5010);
    readAfter(20000 - 4990);
    runtime.advance(200);
    EXPECT_NEAR(clock->scaleX(), 1.2, 0.02);
    runtime.advance(250);
    EXPECT_DOUBLE_EQ(clock->scaleX(), 1);
    EXPECT_DOUBLE_EQ(clock->scaleY(), 1);
    EXPECT_FALSE(clock->isUnderFiveEffect());
    EXPECT_EQ(clock->separator()->currentFrame(), TimeView::SEPARATOR_NORMAL);
    EXPECT_EQ(shownSet(), NumUtils::FONT_1);
    EXPECT_EQ(shown(), "0499");
}

TEST_F(TimeViewTest, ExtraTimeAfterATimeOutGoesOnWithoutATickThenTicksDownToOne) {
    const int64_t t = now();
    runtime.advance(20015);
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 0);
    clock->stop();
    runtime.advance(4000);  // time-up overlay and countdown
    clock->addTime(5000, NumUtils::FONT_1, true);
    clock->resume();
    const int before = ticks();
    runtime.advance(20);
    const int first = clock->start(t, NumUtils::FONT_1);
    EXPECT_GT(first, 4900);
    EXPECT_LT(first, 5000);
    EXPECT_EQ(ticks(), before);
    int remaining = first;
    while (remaining > 0) {
        runtime.advance(20);
        remaining = clock->start(t, NumUtils::FONT_1);
    }
    EXPECT_EQ(ticks() - before, 4);  // at 4, 3, 2 and 1 s
}

TEST_F(TimeViewTest, AddedTimeShowsTheAmountInTheAddedTimeDigitsUntilThePulseEnds) {
    const int64_t t = now();
    runtime.advance(16000);
    clock->start(t, NumUtils::FONT_1);
    engine::sound::clearPlayed();
    clock->addTime(5000, NumUtils::FONT_1, true);
    EXPECT_EQ(shown(), "0500");
    EXPECT_EQ(shownSet(), NumUtils::FONT_4);
    EXPECT_EQ(clock->separator()->currentFrame(), TimeView::SEPARATOR_ADDED);
    EXPECT_TRUE(clock->isAddEffect());
    EXPECT_EQ(ticks(), 0);
    runtime.advance(100);
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 8900);  // the next read redraws the remaining time...
    EXPECT_EQ(shown(), "0890");
    EXPECT_EQ(shownSet(), NumUtils::FONT_4);  // ...still in the added-time digits
    runtime.advance(400);
    EXPECT_FALSE(clock->isAddEffect());
    EXPECT_EQ(clock->separator()->currentFrame(), TimeView::SEPARATOR_NORMAL);
    EXPECT_EQ(shownSet(), NumUtils::FONT_1);
    EXPECT_EQ(ticks(), 0);
}

TEST_F(TimeViewTest, ABonusWithoutShowKeepsTheRemainingTimeDrawn) {
    const int64_t t = now();
    runtime.advance(3000);
    clock->start(t, NumUtils::FONT_1);
    clock->addTime(2000, NumUtils::FONT_1);
    EXPECT_EQ(shown(), "1700");
    EXPECT_EQ(clock->start(t, NumUtils::FONT_1), 19000);
}

TEST_F(TimeViewTest, EachReadSetsTheDigitsOnShowAndANewSetMakesNewOnes) {
    // The clock is read every frame of a round: a new row of clips per read was a tenth of the
    // round's CPU in the window.
    auto firstClip = [&] {
        auto row = std::static_pointer_cast<engine::Sprite>(clock->digitLayer()->getChildAt(0));
        return row->getChildAt(0);
    };
    const int64_t t = now();
    const auto before = firstClip();  // held, so that a new clip cannot take its address
    runtime.advance(5670);
    clock->start(t, NumUtils::FONT_1);
    EXPECT_EQ(shown(), "1433");
    EXPECT_EQ(firstClip(), before);
    clock->addTime(5000, NumUtils::FONT_1, true);
    EXPECT_EQ(shown(), "0500");
    EXPECT_EQ(shownSet(), NumUtils::FONT_4);
    EXPECT_NE(firstClip(), before);
}

}  // namespace
}  // namespace zorvik::testing
