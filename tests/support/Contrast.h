#pragma once
// Relative luminance of sRGB colours and the contrast ratio between two of them, for the checks that
// text and numbers stand out from what they are drawn on (4.5:1 for body text, 3:1 for large digits).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace zorvik::testing {

inline double relativeLuminance(uint8_t r, uint8_t g, uint8_t b) {
    auto channel = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// "#RRGGBB"
inline double relativeLuminance(const std::string& hex) {
    auto at = [&](int i) { return static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)); };
    return relativeLuminance(at(1), at(3), at(5));
}

inline double contrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

}  // namespace zorvik::testing
