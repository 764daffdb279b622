#pragma once
// A box of text on the display tree: UTF-8 text (Chinese included) in one size, weight, colour and
// alignment, in a box that can size itself to the text from its left edge or keep a fixed width
// and wrap. Drawn with a CJK-capable font, rasterised at the scale it is shown at and kept until
// the text, its format or that scale changes. A press on the box makes the field the target.
#include <engine/DisplayObject.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

// How the box follows its text: None keeps the box; Left grows and shrinks it from the left edge
// (the height only, when the text wraps).
enum class TextAutoSize { None, Left };

struct TextFormat {
    double size = 12;  // pixels per em
    bool bold = false;
    uint32_t color = 0x000000;  // 0xRRGGBB
    TextAlign align = TextAlign::Left;
    bool operator==(const TextFormat&) const = default;
};

class TextField : public DisplayObject {
public:
    // Room between the box and the text on every side.
    static constexpr double GUTTER = 2;
    // A line is this many ems high; the baseline sits this many ems below its top.
    static constexpr double LINE_EMS = 1.25;
    static constexpr double ASCENT_EMS = 0.95;

    TextField();

    const std::string& text() const { return text_; }
    // Malformed UTF-8 and control characters other than line breaks are dropped.
    void setText(const std::string& utf8);
    void appendText(const std::string& utf8) { setText(text_ + utf8); }

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    double size() const { return format_.size; }
    bool bold() const { return format_.bold; }
    uint32_t color() const { return format_.color; }
    TextAlign align() const { return format_.align; }
    void setSize(double px);
    void setBold(bool b);
    void setColor(uint32_t rgb);
    void setAlign(TextAlign a);

    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // Whether typing may add line breaks (input fields); set text always keeps its line breaks.
    bool multiline() const { return multiline_; }
    void setMultiline(bool m) { multiline_ = m; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool s) { selectable_ = s; }

    // The box in the field's own space (100 x 100 for a new field).
    double boxWidth() const;
    double boxHeight() const;
    void setBoxSize(double w, double h);
    // On a text field, width and height set the box, not the scale (through a TextField pointer
    // and through setProperty, as tweens do; DisplayObject::setWidth still scales).
    void setWidth(double w);
    void setHeight(double h);
    void setProperty(const std::string& prop, double value) override;

    // The size of the laid-out text, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    Rectangle localBounds() const override;
    bool hitsLocal(double lx, double ly) const override;
    bool isInteractive() const override { return true; }
    void render(RenderContext& ctx, const Matrix& world, double alpha) override;

    // The rasterised text last drawn (null before the first draw or when there is nothing to show).
    const ImagePtr& rasterised() const { return image_; }

protected:
    // What is laid out and drawn: the text, plus whatever an input field shows while composing.
    virtual std::string shownText() const { return text_; }
    // Something that changes the layout changed.
    void invalidate();
    struct Line {
        size_t start, end;  // bytes of shownText()
        double width;
    };
    // Laid-out lines of shownText() (one empty line for empty text).
    const std::vector<Line>& lines() const;
    double lineHeight() const { return format_.size * LINE_EMS; }
    // Left edge of a line of that width, in the field's space.
    double lineX(double lineWidth) const;
    // Position of a byte offset of shownText(): left x and line index.
    std::pair<double, int> offsetPoint(size_t byteOffset) const;

private:
    void layout() const;
    void fitBox() const;
    std::string text_;
    TextFormat format_;
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = false;
    mutable double boxW_ = 100, boxH_ = 100;
    mutable bool dirty_ = true;
    mutable unsigned fontGeneration_ = 0;
    mutable std::vector<Line> lines_;
    mutable double textW_ = 0, textH_ = 0;
    // Raster cache.
    ImagePtr image_;
    std::string rasterText_;
    TextFormat rasterFormat_;
    double rasterScale_ = 0, rasterBoxW_ = 0, rasterBoxH_ = 0;
    unsigned rasterGeneration_ = 0;
    bool rasterValid_ = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

namespace text {
// Draw with this font file instead of the one fontconfig finds ("" goes back to fontconfig).
void useFontFile(std::string path);
}  // namespace text

}  // namespace engine
