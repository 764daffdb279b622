#pragma once
// Contrast between two sRGB colours, as the readability checks measure it: the relative luminance
// of each and the ratio (lighter + 0.05) / (darker + 0.05), from 1 to 21.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace zorvik::testing {

// "#RRGGBB" or "#RGB" as 0xRRGGBB; nothing for any other writing.
inline std::optional<uint32_t> parseColour(const std::string& s) {
    if (s.size() != 7 && s.size() != 4) return std::nullopt;
    if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    if (s.size() == 7) return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    uint32_t out = 0;
    for (int i = 1; i <= 3; ++i) {
        const uint32_t v = static_cast<uint32_t>(std::stoul(s.substr(i, 1), nullptr, 16));
        out = (out << 8) | (v * 17);
    }
    return out;
}

inline double luminance(uint32_t rgb) {
    auto channel = [&](int shift) {
        const double c = ((rgb >> shift) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

inline double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// "#RRGGBB" against "#RRGGBB" (black for a colour that is not so written).
inline double contrast(const std::string& a, const std::string& b) {
    return contrast(parseColour(a).value_or(0), parseColour(b).value_or(0));
}

}  // namespace zorvik::testing
