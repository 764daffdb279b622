#pragma once
// The typeface text fields draw with: a CJK-capable sans found through fontconfig (Noto Sans CJK
// when installed; it has Latin too), regular and bold, opened with SDL2_ttf at any pixel size.
// Without a usable font, one warning says so and text measures and draws as nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail::fonts {

bool available();
// Advance width of a line of text, in pixels at `px`.
double measure(std::string_view utf8, int px, bool bold);
// One line rendered as coverage (0..255), `ascent` pixels from its top to the baseline.
struct Coverage {
    int width = 0;
    int height = 0;
    int ascent = 0;
    std::vector<uint8_t> alpha;
};
bool render(std::string_view utf8, int px, bool bold, Coverage& out);
// True when the font has a real glyph for the code point.
bool hasGlyph(uint32_t codePoint, bool bold);
// Changes whenever the font in use changes, so laid-out text knows to measure again.
unsigned generation();
// The font files in use ("" when none), for messages and tests.
std::string fontFile(bool bold);

}  // namespace engine::detail::fonts
