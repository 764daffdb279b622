#pragma once
// Measures the texts drawn inside SVG art as librsvg lays them out, to find the ones that run out of
// their picture (the picture clips them) or over the panel they are written on.
#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::testing {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

struct SvgText {
    std::string text;
    Box ink;    // in the picture's own units (its viewBox's space), transforms applied
    Box panel;  // the smallest filled rectangle under the text's middle, or the picture when none
    bool onPanel = false;
};

// Every <text> of the picture with its measured extent; `viewBox` gets the picture's extent.
std::vector<SvgText> measureTexts(const std::filesystem::path& svg, Box& viewBox);

// What does not fit in the picture, one line each ("file: "TEXT" runs out of ... by N"), with a
// slack of `slack` units.
std::vector<std::string> textFitProblems(const std::filesystem::path& svg, double slack = 0.25);

}  // namespace zorvik::testing
