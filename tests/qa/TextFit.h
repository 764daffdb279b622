#pragma once
// Measures the texts drawn inside SVG art as librsvg lays them out, to find the ones that run out of
// their picture (the picture clips them) or over the panel they are written on.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::testing {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    // How far the two overlap across, and down (negative: the gap between them).
    double overlapX(const Box& o) const { return std::min(right(), o.right()) - std::max(x, o.x); }
    double overlapY(const Box& o) const { return std::min(bottom(), o.bottom()) - std::max(y, o.y); }
    bool contains(const Box& o, double slack) const {
        return o.x >= x - slack && o.right() <= right() + slack && o.y >= y - slack && o.bottom() <= bottom() + slack;
    }
};

struct SvgText {
    std::string text;
    Box ink;    // in the picture's own units (its viewBox's space), transforms applied
    Box panel;  // the smallest filled rectangle under the text's middle, or the picture when none
    bool onPanel = false;
    // How it is painted: its fill, and the outline drawn beneath the fill ("" when none), as the
    // text or the group around it gives them; its font size in the picture's units and weight.
    std::string fill, outline;
    double size = 16;
    bool bold = false;
    int order = 0;  // its place in the picture's paint order
};

// A filled rectangle of a picture (a panel, a plate, a band), or any shape painted solid.
struct SvgRect {
    Box box;
    std::string fill;
    int order = 0;  // its place in the picture's paint order
};

// Every <text> of the picture with its measured extent; `viewBox` gets the picture's extent.
std::vector<SvgText> measureTexts(const std::filesystem::path& svg, Box& viewBox);

// The extent of everything the picture paints, in its own units (empty when it paints nothing).
Box paintedExtent(const std::filesystem::path& svg);

// The filled rectangles of the picture (panels, plates, bands), in its own units, in paint order.
std::vector<SvgRect> filledRects(const std::filesystem::path& svg);

// Every shape the picture paints with a solid colour (rectangles, circles, ellipses, paths,
// polygons), with its extent, in paint order: what a text of the picture may stand on.
std::vector<SvgRect> solidShapes(const std::filesystem::path& svg);

// What does not fit in the picture, one line each ("file: "TEXT" runs out of ... by N"), with a
// slack of `slack` units. A button's caption (a picture named "..._label.svg") that touches the
// icon beside it is one too.
std::vector<std::string> textFitProblems(const std::filesystem::path& svg, double slack = 0.25);

}  // namespace zorvik::testing
