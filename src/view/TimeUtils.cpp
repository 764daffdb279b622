/*
 * Turns times into digit strings by cutting and padding text, so nothing is rounded up.
 */
#include "view/TimeUtils.h"

#include "view/NumUtils.h"

namespace zorvik {

namespace {
// Only a single character is padded; longer text passes unchanged.
std::string pad2(std::string s, bool pad) {
    if (pad && s.size() == 1) s.insert(s.begin(), '0');
    return s;
}
}  // namespace

std::string TimeUtils::changeFormat1(int ms) {
    // ms / 1000 in its shortest decimal form, split at the point.
    const std::string text = NumUtils::toText(ms / 1000.0);
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    std::string hundredths;
    if (fraction.empty()) hundredths = "00";
    else if (fraction.size() == 1) hundredths = fraction + "0";
    else hundredths = fraction.substr(0, 2);
    // 9050 is written "9.05" and gives "0905"; 1999 gives "0199".
    return pad2(whole, true) + hundredths;
}

// Minutes do not wrap into hours: 3725 gives "62" and "05".
std::array<std::string, 2> TimeUtils::changeF2(int seconds, bool padMinutes, bool padSeconds) {
    return {pad2(std::to_string(seconds / 60), padMinutes), pad2(std::to_string(seconds % 60), padSeconds)};
}

}  // namespace zorvik
