/*
 * Compares dates by their local readings; a countdown turns negative once more than the total has
 * elapsed.
 */
#include "game/model/TimeModel.h"

namespace zorvik {

int64_t TimeModel::readingAsUtc(const engine::Date& d) {
    const engine::CalendarFields f = d.local();
    // Milliseconds are dropped here, so 0.9 s to 1.1 s counts as 1000.
    return engine::Date::fromUtc(f.year, f.month, f.date, f.hours, f.minutes, f.seconds).time();
}

int64_t TimeModel::getTime(const engine::Date& from, const engine::Date& to) const {
    return readingAsUtc(to) - readingAsUtc(from);
}

int64_t TimeModel::getCountdown(int64_t total, const engine::Date& from, const engine::Date& to) const {
    return total - getTime(from, to);
}

}  // namespace zorvik
