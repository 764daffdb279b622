#pragma once
// Elapsed time between two dates for the hearts' regrowth and the daily reward. Each date is taken by
// its local calendar reading to the whole second, and that reading is counted as if it were UTC: a
// daylight-saving change between the two dates therefore shifts the result by the change (kept so on
// purpose: the hearts and the reward follow the clock on the wall).
#include <engine/Calendar.h>

#include "main/Singleton.h"

#include <cstdint>

namespace zorvik {

class TimeModel : public Singleton<TimeModel> {
public:
    TimeModel() = default;

    // Milliseconds from `from` to `to` (negative when `to` is earlier); always whole seconds.
    int64_t getTime(const engine::Date& from, const engine::Date& to) const;
    // `total` minus the time from `from` to `to`.
    int64_t getCountdown(int64_t total, const engine::Date& from, const engine::Date& to) const;

    // The local reading of `d`, to the second, counted as UTC milliseconds.
    static int64_t readingAsUtc(const engine::Date& d);
};

}  // namespace zorvik
