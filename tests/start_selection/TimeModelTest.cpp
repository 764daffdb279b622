// Elapsed time between two dates from their local calendar readings, in signed 64-bit milliseconds.
#include "game/model/TimeModel.h"

#include <engine/Calendar.h>
#include <engine/testing/Headless.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zorvik::testing {
namespace {

using engine::Date;

class TimeModelTest : public ::testing::Test {
protected:
    engine::testing::Headless runtime;
    TimeModel& tm() { return TimeModel::getInstance(); }
};

TEST_F(TimeModelTest, ElapsedTimesAndCountdowns) {
    struct Case {
        const char* what;
        Date from, to;
        int64_t elapsed;
    };
    const Case cases[] = {
        {"same instant", Date::fromLocal(2027, 0, 1, 10), Date::fromLocal(2027, 0, 1, 10), 0},
        {"twelve and a half minutes", Date::fromLocal(2027, 0, 1, 10), Date::fromLocal(2027, 0, 1, 10, 12, 30), 750000},
        {"milliseconds are dropped", Date::fromLocal(2027, 0, 1, 10, 0, 0, 999),
         Date::fromLocal(2027, 0, 1, 10, 0, 1, 1), 1000},
        {"the clock set back", Date::fromLocal(2027, 0, 1, 10, 10), Date::fromLocal(2027, 0, 1, 10), -600000},
        {"over a month end", Date::fromLocal(2027, 0, 31, 23, 59), Date::fromLocal(2027, 1, 1, 0, 1), 120000},
        // Thirty days and more do not fit in 32 bits.
        {"thirty days", Date::fromLocal(2027, 3, 1), Date::fromLocal(2027, 4, 1), 30LL * 24 * 3600 * 1000},
        {"a leap year", Date::fromLocal(2028, 0, 1), Date::fromLocal(2029, 0, 1), 366LL * 24 * 3600 * 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tm().getTime(c.from, c.to), c.elapsed) << c.what;
        EXPECT_EQ(tm().getCountdown(300000, c.from, c.to), 300000 - c.elapsed) << c.what;
        EXPECT_EQ(tm().getTime(c.from, c.to) % 1000, 0) << c.what;
    }
}

// Kept on purpose: the readings are counted as UTC, so a night with a daylight-saving change is an
// hour shorter or longer than the real time that passed.
TEST_F(TimeModelTest, LocalReadingsAreCountedAsUtcAcrossADaylightSavingChange) {
    const char* old = std::getenv("TZ");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Berlin moves its clocks from 02:00 to 03:00 on 28 March 2027.
    const Date before = Date::fromLocal(2027, 2, 28, 1, 0);
    const Date after = Date::fromLocal(2027, 2, 28, 4, 0);
    const int64_t real = after.time() - before.time();
    const int64_t counted = tm().getTime(before, after);
    if (saved) setenv("TZ", saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    EXPECT_EQ(real, 2 * 3600 * 1000);
    EXPECT_EQ(counted, 3 * 3600 * 1000);
}

}  // namespace
}  // namespace zorvik::testing
