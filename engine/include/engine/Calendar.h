#pragma once
// Dates: an instant in milliseconds since the Unix epoch, read as local calendar fields (the
// machine's time zone) or as UTC. "Now" comes from Calendar::now(), which tests set to follow the
// runtime's virtual clock.
#include <cstdint>
#include <functional>

namespace engine {

// Calendar fields of one instant. Months run 0..11, days of the month 1..31, days of the week
// 0 (Sunday) .. 6.
struct CalendarFields {
    int year = 1970;
    int month = 0;
    int date = 1;
    int day = 4;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

class Date {
public:
    Date() = default;
    explicit Date(int64_t msSinceEpoch) : ms_(msSinceEpoch) {}
    // From local calendar fields; out-of-range fields carry over (month 12 is January of the next
    // year, date 0 the last day of the month before). A local time that a clock change skips or
    // repeats resolves as the C library does.
    static Date fromLocal(int year, int month, int date, int hours = 0, int minutes = 0, int seconds = 0,
                          int milliseconds = 0);
    static Date fromUtc(int year, int month, int date, int hours = 0, int minutes = 0, int seconds = 0,
                        int milliseconds = 0);

    int64_t time() const { return ms_; }
    CalendarFields local() const;
    CalendarFields utc() const;

    // Local readings, as the game's date arithmetic uses them.
    int fullYear() const { return local().year; }
    int month() const { return local().month; }
    int date() const { return local().date; }
    int day() const { return local().day; }
    int hours() const { return local().hours; }
    int minutes() const { return local().minutes; }
    int seconds() const { return local().seconds; }
    int milliseconds() const { return local().milliseconds; }

    bool operator==(const Date&) const = default;
    auto operator<=>(const Date&) const = default;

private:
    int64_t ms_ = 0;
};

class Calendar {
public:
    // The wall clock, unless a test has set another source.
    static Date now();
    // Tests: now() returns what `source` says.
    static void setNowSource(std::function<int64_t()> source);
    // Tests: now() is `base` plus the current runtime's clock (Runtime::now()), so advancing the
    // virtual clock moves the calendar with it.
    static void followRuntimeClock(Date base);
    // Back to the wall clock.
    static void useSystemClock();
};

}  // namespace engine
