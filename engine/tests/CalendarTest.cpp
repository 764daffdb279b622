// Calendar: local and UTC fields of an instant, carry-over, and a "now" that tests control.
#include <engine/Calendar.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using engine::Calendar;
using engine::CalendarFields;
using engine::Date;

// Runs a test in a fixed time zone (POSIX rules, no zone database needed).
class CalendarTest : public ::testing::Test {
protected:
    // The old TZ is copied into a string because the setenv call that follows may invalidate the
    // pointer from getenv. An unset variable leaves saved_ empty, which TearDown can tell apart
    // from a TZ set to empty text.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setZone("CST-8");  // UTC+8 all year
    }
    // The zone and the source of "now" outlive a single test, so both are put back here, even
    // after a failed assertion; otherwise later tests would inherit them.
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        Calendar::useSystemClock();
    }
    static void setZone(const char* tz) {
        // The C library rereads TZ in tzset, so the two calls belong together. In a POSIX zone the
        // number is what must be added to local time to reach UTC: CST-8 is eight hours ahead,
        // EST5 five behind.
        setenv("TZ", tz, 1);
        tzset();
    }
    std::optional<std::string> saved_;
};

// Months count from 0 and weekdays from Sunday as 0, while the date counts from 1. The weekday
// sits between date and hours, as in the table of cases.
void expectFields(const CalendarFields& f, int y, int mo, int d, int wd, int h, int mi, int s, int ms) {
    EXPECT_EQ(f.year, y);
    EXPECT_EQ(f.month, mo);
    EXPECT_EQ(f.date, d);
    EXPECT_EQ(f.day, wd);
    EXPECT_EQ(f.hours, h);
    EXPECT_EQ(f.minutes, mi);
    EXPECT_EQ(f.seconds, s);
    EXPECT_EQ(f.milliseconds, ms);
}

TEST_F(CalendarTest, LocalAndUtcFieldsOfKnownInstants) {
    struct Case {
        int64_t ms;
        CalendarFields local;
        CalendarFields utc;
    };
    const Case cases[] = {
        // 2025-01-01 00:00:00.123 UTC is 08:00 local, a Wednesday.
        {1735689600123, {2025, 0, 1, 3, 8, 0, 0, 123}, {2025, 0, 1, 3, 0, 0, 0, 123}},
        // 2024-02-29 20:30:15.999 UTC is already 1 March locally.
        {1709238615999, {2024, 2, 1, 5, 4, 30, 15, 999}, {2024, 1, 29, 4, 20, 30, 15, 999}},
        // Just before the epoch: the milliseconds stay positive and the second goes back.
        {-1, {1970, 0, 1, 4, 7, 59, 59, 999}, {1969, 11, 31, 3, 23, 59, 59, 999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        const Date d(c.ms);
        const auto& l = c.local;
        const auto& u = c.utc;
        expectFields(d.local(), l.year, l.month, l.date, l.day, l.hours, l.minutes, l.seconds, l.milliseconds);
        expectFields(d.utc(), u.year, u.month, u.date, u.day, u.hours, u.minutes, u.seconds, u.milliseconds);
        // The way back takes no weekday, since it follows from the date.
        EXPECT_EQ(Date::fromLocal(l.year, l.month, l.date, l.hours, l.minutes, l.seconds, l.milliseconds), d);
        EXPECT_EQ(Date::fromUtc(u.year, u.month, u.date, u.hours, u.minutes, u.seconds, u.milliseconds), d);
    }
}

TEST_F(CalendarTest, OutOfRangeLocalFieldsCarryOver) {
    EXPECT_EQ(Date::fromLocal(2024, 12, 1), Date::fromLocal(2025, 0, 1));        // month 12
    EXPECT_EQ(Date::fromLocal(2024, 2, 0), Date::fromLocal(2024, 1, 29));        // day 0: leap day
    EXPECT_EQ(Date::fromLocal(2024, 0, 1, 25), Date::fromLocal(2024, 0, 2, 1));  // hour 25
    EXPECT_EQ(Date::fromLocal(2024, 0, 1, 0, 0, -1), Date::fromLocal(2023, 11, 31, 23, 59, 59));
}

TEST_F(CalendarTest, LocalFieldsFollowTheTimeZone) {
    const Date d = Date::fromUtc(2025, 5, 30, 23, 0, 0);
    EXPECT_EQ(d.date(), 1);  // UTC+8: already 1 July
    EXPECT_EQ(d.month(), 6);
    setZone("EST5");  // UTC-5
    // The same d is read again after the switch, so its fields must follow the current zone and
    // not the one at construction.
    EXPECT_EQ(d.date(), 30);
    EXPECT_EQ(d.hours(), 18);
}

TEST_F(CalendarTest, NowFollowsTheVirtualClockFromItsBase) {
    engine::testing::Headless h;
    const Date base = Date::fromLocal(2025, 0, 31, 23, 59, 0);
    Calendar::followRuntimeClock(base);
    EXPECT_EQ(Calendar::now(), base);
    // 61 seconds after 23:59:00 on 31 January it is 00:00:01 on 1 February, so minute, hour, date
    // and month all carry.
    h.advance(61'000);
    EXPECT_EQ(Calendar::now().time() - base.time(), 61'000);
    EXPECT_EQ(Calendar::now().month(), 1);  // into February
    EXPECT_EQ(Calendar::now().minutes(), 0);

    Calendar::setNowSource([] { return int64_t{42}; });
    EXPECT_EQ(Calendar::now().time(), 42);
    Calendar::useSystemClock();
    // Real time is not fixed, so there is only a lower bound. The constant 42 would fail it, which
    // proves that source is gone.
    EXPECT_GT(Calendar::now().time(), Date::fromUtc(2020, 0, 1).time());
}

}  // namespace
