// The soak's watchdog: a step past its budget is reported once with its trail and ends the process;
// steps that return in time leave no trace; the watchdog goes at once, however long its budget.
#include "Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zorvik::testing {
namespace {

using namespace std::chrono_literals;

TEST(WatchdogTest, AStepPastItsBudgetIsReportedWithItsTrailOnce) {
    std::atomic<int> expired{0};
    ::testing::internal::CaptureStderr();
    {
        Watchdog dog(
            50ms, [] { return std::string("seed 7, last events: tap 10,20"); }, [&] { ++expired; });
        dog.arm();
        for (int i = 0; i < 400 && !expired; ++i) std::this_thread::sleep_for(5ms);
        // Still inside the same step: it is not reported again.
        std::this_thread::sleep_for(150ms);
        dog.disarm();
        EXPECT_EQ(dog.fired(), 1);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(expired, 1);
    EXPECT_NE(err.find("has not returned within 0.05 s"), std::string::npos) << err;
    EXPECT_NE(err.find("seed 7, last events: tap 10,20"), std::string::npos) << err;
}

TEST(WatchdogTest, StepsThatReturnInTimeLeaveNoTrace) {
    std::atomic<int> expired{0};
    ::testing::internal::CaptureStderr();
    {
        Watchdog dog(
            100ms, [] { return std::string("trail"); }, [&] { ++expired; });
        // Many steps, together far longer than the budget, each well within it.
        for (int i = 0; i < 60; ++i) {
            Watchdog::Step step(dog);
            std::this_thread::sleep_for(5ms);
        }
        // Idle and disarmed for longer than the budget.
        std::this_thread::sleep_for(250ms);
        EXPECT_EQ(dog.fired(), 0);
    }
    EXPECT_EQ(expired, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(WatchdogTest, GoesAtOnceWhileAStepIsWatchedOrNot) {
    for (bool armed : {false, true}) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            Watchdog dog(
                1h, [] { return std::string(); }, [] {});
            if (armed) dog.arm();
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s) << (armed ? "armed" : "idle");
    }
}

TEST(WatchdogDeathTest, AHangEndsTheProcessWithItsTrail) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Watchdog dog(20ms, [] { return std::string("seed 3 (replay: ZORVIK_SOAK_SEED=3)"); });
            dog.arm();
            for (;;) std::this_thread::sleep_for(1s);
        },
        "has not returned within .*seed 3 \\(replay: ZORVIK_SOAK_SEED=3\\)");
}

}  // namespace
}  // namespace zorvik::testing
