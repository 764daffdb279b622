/*
 * Converts between milliseconds since 1970 and calendar fields, in local time or UTC, and supplies
 * the current time. Building a date goes through tmOf and a C library call, reading one through
 * split and fieldsOf. The current time comes from one shared source function if it is set, else
 * from the system clock.
 */
#include <engine/Calendar.h>
#include <engine/Runtime.h>

#include <chrono>
#include <ctime>

namespace engine {

namespace {

// Splits into whole seconds and 0..999 ms, also before 1970.
void split(int64_t ms, time_t& secs, int& rest) {
    int64_t s = ms / 1000;
    int64_t r = ms % 1000;
    // Division rounds toward zero, so -1 ms first gives s = 0 and r = -1; this makes it second -1
    // plus 999 ms.
    if (r < 0) {
        r += 1000;
        s -= 1;
    }
    secs = static_cast<time_t>(s);
    rest = static_cast<int>(r);
}

CalendarFields fieldsOf(const std::tm& tm, int ms) {
    return {tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

std::tm tmOf(int year, int month, int date, int hours, int minutes, int seconds) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month;
    tm.tm_mday = date;
    tm.tm_hour = hours;
    tm.tm_min = minutes;
    tm.tm_sec = seconds;
    // A negative flag lets mktime decide whether daylight saving applies; fromUtc replaces it with
    // 0.
    tm.tm_isdst = -1;
    return tm;
}

std::function<int64_t()>& source() {
    static std::function<int64_t()> s;
    return s;
}

}  // namespace

Date Date::fromLocal(int year, int month, int date, int hours, int minutes, int seconds, int milliseconds) {
    std::tm tm = tmOf(year, month, date, hours, minutes, seconds);
    const time_t t = std::mktime(&tm);
    // Milliseconds are added after the conversion, so 1500 simply moves the instant on by 1.5
    // seconds.
    return Date(static_cast<int64_t>(t) * 1000 + milliseconds);
}

Date Date::fromUtc(int year, int month, int date, int hours, int minutes, int seconds, int milliseconds) {
    std::tm tm = tmOf(year, month, date, hours, minutes, seconds);
    tm.tm_isdst = 0;
    const time_t t = timegm(&tm);
    return Date(static_cast<int64_t>(t) * 1000 + milliseconds);
}

// Reads an instant with localtime_r or gmtime_r.
static CalendarFields read(int64_t ms, std::tm* (*convert)(const time_t*, std::tm*)) {
    time_t s;
    int rest;
    split(ms, s, rest);
    std::tm tm{};
    convert(&s, &tm);
    return fieldsOf(tm, rest);
}

CalendarFields Date::local() const { return read(ms_, &localtime_r); }

CalendarFields Date::utc() const { return read(ms_, &gmtime_r); }

Date Calendar::now() {
    if (source()) return Date(source()());
    using namespace std::chrono;
    return Date(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void Calendar::setNowSource(std::function<int64_t()> s) { source() = std::move(s); }

void Calendar::followRuntimeClock(Date base) {
    // The runtime is looked up at each call, so the clock stands at `base` while none exists.
    source() = [base] { return base.time() + (Runtime::exists() ? Runtime::current().now() : 0); };
}

void Calendar::useSystemClock() { source() = nullptr; }

}  // namespace engine
