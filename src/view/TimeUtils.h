#pragma once
// Time strings: the round clock's four digits (seconds, then hundredths) and minutes and seconds.
#include <array>
#include <string>

namespace zorvik {

class TimeUtils {
public:
    TimeUtils() = delete;

    // The clock time string of `ms`: whole seconds as two digits (a leading zero below 10), then the
    // hundredths as two digits, truncated. 12345 gives "1234", 500 "0050", 20000 "2000". 100 s or
    // more gives a longer string.
    static std::string changeFormat1(int ms);
    // [minutes, seconds] of a count of seconds, each padded to two digits when its flag is set.
    static std::array<std::string, 2> changeF2(int seconds, bool padMinutes = true, bool padSeconds = true);
};

}  // namespace zorvik
