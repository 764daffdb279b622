/*
 * Holds the text, format and box of a field, and turns them into lines and then into a cached
 * picture. Setters only mark the layout dirty. layout() does the work when a size, a line or a
 * draw is next asked for, so code here that reads boxW_, boxH_ or lines_ must run it first.
 * Render() keeps its own copy of the inputs behind the last picture and rasterises again only when
 * one of them differs.
 */
#include <engine/TextField.h>

#include <engine/Art.h>

#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "TextLayout.h"

namespace engine {

namespace {
// Past this the text is not drawn rather than allocating a huge picture.
constexpr double MAX_RASTER_SIDE = 8192;
// The shown scale may drift this much (relative) before the text is rasterised again.
constexpr double RESCALE_TOLERANCE = 0.01;

// Never returns less than 1, because callers divide by the result: size 0 gives 1, and 12.4 gives
// 12.
int pixelSize(double size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

TextField::TextField() = default;

void TextField::invalidate() { dirty_ = true; }

// The text is cleaned before the comparison, so input that differs only by dropped characters
// costs no new layout.
void TextField::setText(const std::string& utf8) {
    std::string clean = detail::cleanText(utf8, true);
    if (clean == text_) return;
    text_ = std::move(clean);
    invalidate();
}

// A NaN, infinite or negative size is stored as 0, for which render() draws nothing. Colour keeps
// its low 24 bits, so 0xff112233 becomes 0x112233.
void TextField::setFormat(const TextFormat& f) {
    if (f == format_) return;
    format_ = f;
    format_.size = std::max(0.0, std::isfinite(f.size) ? f.size : 0.0);
    format_.color &= 0xffffff;
    invalidate();
}

// Like the other one-value setters below, it edits a copy and goes through setFormat(), which
// applies the limits and the check for no change.
void TextField::setSize(double px) {
    TextFormat f = format_;
    f.size = px;
    setFormat(f);
}
void TextField::setBold(bool b) {
    TextFormat f = format_;
    f.bold = b;
    setFormat(f);
}
void TextField::setColor(uint32_t rgb) {
    TextFormat f = format_;
    f.color = rgb;
    setFormat(f);
}
void TextField::setAlign(TextAlign a) {
    TextFormat f = format_;
    f.align = a;
    setFormat(f);
}

void TextField::setAutoSize(TextAutoSize a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    invalidate();
}

void TextField::setWordWrap(bool w) {
    if (w == wordWrap_) return;
    wordWrap_ = w;
    invalidate();
}

// Layout comes first because automatic sizing may replace boxW_.
double TextField::boxWidth() const {
    layout();
    return boxW_;
}
double TextField::boxHeight() const {
    layout();
    return boxH_;
}

// Negative sizes become 0. With TextAutoSize::Left the next layout replaces the height, and the
// width too unless word wrap is on.
void TextField::setBoxSize(double w, double h) {
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    invalidate();
}

// The width is given as seen after scaling, while the box is kept unscaled: at scale 2, a width of
// 200 makes a box of 100. The scale itself stays as it is, and at scale 0 the value is used
// undivided.
void TextField::setWidth(double w) {
    const double sx = std::abs(scaleX());
    setBoxSize(sx > 0 ? w / sx : w, boxHeight());
}

void TextField::setHeight(double h) {
    const double sy = std::abs(scaleY());
    setBoxSize(boxWidth(), sy > 0 ? h / sy : h);
}

// Width and height set by name must reach the box, as direct calls to setWidth() and setHeight()
// do.
void TextField::setProperty(const std::string& prop, double value) {
    if (prop == "width") setWidth(value);
    else if (prop == "height") setHeight(value);
    else DisplayObject::setProperty(prop, value);
}

double TextField::textWidth() const {
    layout();
    return textW_;
}
double TextField::textHeight() const {
    layout();
    return textH_;
}
int TextField::numLines() const { return static_cast<int>(lines().size()); }

const std::vector<TextField::Line>& TextField::lines() const {
    layout();
    return lines_;
}

// Fills the cached lines and sizes from const getters, and returns at once while neither the field
// nor the font in use has changed. Line offsets are bytes into shownText(), so any code that cuts
// text by them must use that same string.
void TextField::layout() const {
    if (!dirty_ && fontGeneration_ == detail::fonts::generation()) return;
    dirty_ = false;
    fontGeneration_ = detail::fonts::generation();
    const std::string shown = shownText();
    const int px = pixelSize(format_.size);
    // For size 12.4 the font is measured at 12 pixels and k is about 1.033, so a measure of 120
    // counts as 124.
    const double k = format_.size / px;  // sizes between whole pixels scale the measure
    const bool bold = format_.bold;
    auto measure = [&](std::string_view s) { return detail::fonts::measure(s, px, bold) * k; };
    // A box narrower than its two gutters leaves no room rather than a negative one.
    const double room = std::max(0.0, boxW_ - 2 * GUTTER);
    lines_.clear();
    for (auto& l : detail::breakLines(shown, wordWrap_, room, measure)) lines_.push_back({l.start, l.end, l.width});
    textW_ = 0;
    for (auto& l : lines_) textW_ = std::max(textW_, l.width);
    // Empty text still yields one line, which offsetPoint() relies on, but it counts as height 0.
    textH_ = shown.empty() ? 0 : lines_.size() * lineHeight();
    fitBox();
}

// Runs at the end of layout(), once textW_ and textH_ are known. With word wrap the width decided
// where lines break, so only the height follows the text. An empty field stays one line high.
void TextField::fitBox() const {
    if (autoSize_ != TextAutoSize::Left) return;
    if (!wordWrap_) boxW_ = textW_ + 2 * GUTTER;
    boxH_ = std::max(textH_, lineHeight()) + 2 * GUTTER;
}

// For a box 200 wide and a centred line of 60, x is 70. A line wider than the box can give a
// negative x.
double TextField::lineX(double lineWidth) const {
    switch (format_.align) {
        case TextAlign::Center:
            return GUTTER + (boxW_ - 2 * GUTTER - lineWidth) / 2;
        case TextAlign::Right:
            return boxW_ - GUTTER - lineWidth;
        default:
            return GUTTER;
    }
}

// Gives the x and line index of a byte offset into shownText(). An offset equal to a line's end
// stays on that line, and one past the last line is held to its end.
std::pair<double, int> TextField::offsetPoint(size_t byteOffset) const {
    const auto& ls = lines();
    const std::string shown = shownText();
    int i = 0;
    while (i + 1 < static_cast<int>(ls.size()) && byteOffset > ls[i].end) ++i;
    const Line& l = ls[i];
    // An offset that falls inside a two-byte line break is moved to the start of the line after
    // it.
    const size_t upTo = std::clamp(byteOffset, l.start, l.end);
    const int px = pixelSize(format_.size);
    // Uses the same whole-pixel measure and correction as layout(), so positions agree with the
    // stored line widths.
    const double part =
        detail::fonts::measure(std::string_view(shown).substr(l.start, upTo - l.start), px, format_.bold) *
        (format_.size / px);
    return {lineX(l.width) + part, i};
}

Rectangle TextField::localBounds() const {
    layout();
    return {0, 0, boxW_, boxH_};
}

// The whole box takes hits, not just the glyphs; its right and bottom edges lie outside.
bool TextField::hitsLocal(double lx, double ly) const {
    layout();
    return lx >= 0 && ly >= 0 && lx < boxW_ && ly < boxH_;
}

void TextField::render(RenderContext& ctx, const Matrix& world, double alpha) {
    layout();
    // Takes the longer of the two transformed axes, so a field stretched 2 by 1 is rasterised at 2
    // and stays sharp along its wider side.
    const double s = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d)) * ctx.outputScale();
    // Written as a negation so that a NaN scale returns here too.
    if (!(s > 1e-6) || !detail::fonts::available()) return;
    const std::string shown = shownText();
    if (shown.empty() || format_.size <= 0) return;
    // Scale is compared with that of the stored picture, not of the last frame, so a slow zoom
    // adds up: from 2.00, 2.01 keeps the picture and 2.05 replaces it.
    const bool stale = !rasterValid_ || rasterText_ != shown || !(rasterFormat_ == format_) || rasterBoxW_ != boxW_ ||
                       rasterBoxH_ != boxH_ || rasterGeneration_ != detail::fonts::generation() ||
                       std::abs(s - rasterScale_) > RESCALE_TOLERANCE * rasterScale_;
    if (stale) {
        // The inputs are recorded before the attempt, so a blank or oversized result is not tried
        // again on each draw; image_ then stays empty until an input changes.
        rasterValid_ = true;
        rasterText_ = shown;
        rasterFormat_ = format_;
        rasterBoxW_ = boxW_;
        rasterBoxH_ = boxH_;
        rasterScale_ = s;
        rasterGeneration_ = detail::fonts::generation();
        image_.reset();
        const double w = std::ceil(boxW_ * s), h = std::ceil(boxH_ * s);
        // A box 4200 wide at scale 2 would need 8400 pixels, so it gets no picture.
        if (w >= 1 && h >= 1 && w <= MAX_RASTER_SIDE && h <= MAX_RASTER_SIDE) {
            auto img = std::make_shared<Image>();
            img->width = static_cast<int>(w);
            img->height = static_cast<int>(h);
            img->rgba.assign(static_cast<size_t>(img->width) * img->height * 4, 0);
            // Glyphs are rendered at their final size instead of being enlarged: size 12 at scale
            // 1.5 asks for 18 pixels.
            const int px = pixelSize(format_.size * s);
            const uint8_t r = (format_.color >> 16) & 0xff, g = (format_.color >> 8) & 0xff, b = format_.color & 0xff;
            bool any = false;
            for (size_t i = 0; i < lines_.size(); ++i) {
                std::string_view str = std::string_view(shown).substr(lines_[i].start, lines_[i].end - lines_[i].start);
                while (!str.empty() && str.back() == ' ') str.remove_suffix(1);
                detail::fonts::Coverage cov;
                if (str.empty() || !detail::fonts::render(str, px, format_.bold, cov)) continue;
                // Measured again at the raster size, since rounding to whole pixels can make it
                // differ from the laid-out width times the scale.
                const double wpx = detail::fonts::measure(str, px, format_.bold);
                double x = GUTTER * s;
                if (format_.align == TextAlign::Center) x = (boxW_ / 2) * s - wpx / 2;
                if (format_.align == TextAlign::Right) x = (boxW_ - GUTTER) * s - wpx;
                const double baseline = (GUTTER + i * lineHeight() + ASCENT_EMS * format_.size) * s;
                const int left = static_cast<int>(std::lround(x));
                const int top = static_cast<int>(std::lround(baseline)) - cov.ascent;
                for (int y = 0; y < cov.height; ++y) {
                    const int dy = top + y;
                    // Rows and columns outside the picture are skipped, which clips text to the
                    // box and keeps the writes inside the buffer.
                    if (dy < 0 || dy >= img->height) continue;
                    for (int cx = 0; cx < cov.width; ++cx) {
                        const int dx = left + cx;
                        const uint8_t a = cov.alpha[static_cast<size_t>(y) * cov.width + cx];
                        if (a == 0 || dx < 0 || dx >= img->width) continue;
                        uint8_t* p = &img->rgba[(static_cast<size_t>(dy) * img->width + dx) * 4];
                        // Colour is stored unmultiplied, with coverage as alpha. Where lines
                        // overlap the stronger coverage wins: 90 over 200 leaves 200.
                        p[0] = r, p[1] = g, p[2] = b, p[3] = std::max(p[3], a);
                        any = true;
                    }
                }
            }
            img->id = Image::newId();
            if (RasterLog::open()) RasterLog::note("text \"" + shown + "\"");
            if (any) image_ = std::move(img);
        }
    }
    if (image_)
        ctx.drawImage(image_, Rectangle{0, 0, image_->width / rasterScale_, image_->height / rasterScale_}, world,
                      alpha);
}

}  // namespace engine
