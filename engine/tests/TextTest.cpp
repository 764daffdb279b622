/*
 * Exercises the engine's text: measuring, wrapping, aligning, rasterising and caching in text
 * fields, then focus, composition and committed input in text inputs. A test makes its runtime
 * first, since fields are drawn on its stage and drawnAt finds it through Runtime::current().
 * Pixel checks follow one path: a field is rendered or the stage is drawn to an OffscreenCanvas,
 * then a helper counts opaque, differing or dark pixels in the field's raster or the canvas image.
 * Pixel bounds are mostly loose thresholds, because glyph shapes depend on the font in use.
 */
#include <engine/Runtime.h>
#include <engine/Snapshot.h>
#include <engine/Sprite.h>
#include <engine/Stage.h>
#include <engine/TextField.h>
#include <engine/TextInput.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace engine;

namespace {

// Autosize is on, so the box takes its size from the text and callers need not choose one.
TextFieldPtr field(const std::string& text, double size = 40, bool bold = false) {
    auto f = std::make_shared<TextField>();
    f->setSize(size);
    f->setBold(bold);
    f->setAutoSize(TextAutoSize::Left);
    f->setText(text);
    return f;
}

// The field's text as drawn, rasterised alone on a stage at scale 1.
ImagePtr raster(const TextFieldPtr& f) {
    // An 8 by 8 canvas is enough because its own pixels are not read. The result is the raster the
    // field keeps, which covers far more than 64 pixels.
    OffscreenCanvas canvas(8, 8);
    f->render(canvas.context(), Matrix{}, 1.0);
    return f->rasterised();
}

// Steps through the alpha bytes, at offsets 3, 7, 11 and so on, and counts those above 128. A null
// image counts as 0, so a field that drew nothing fails a "greater than" check instead of
// crashing.
int coverage(const ImagePtr& img) {
    int n = 0;
    if (img)
        for (size_t i = 3; i < img->rgba.size(); i += 4) n += img->rgba[i] > 128;
    return n;
}

// Compares over the larger width and the larger height, with a null image read as alpha 0. Images
// of different size therefore differ just where one has ink the other lacks. alphaAt has to accept
// coordinates beyond the smaller image.
int differing(const ImagePtr& a, const ImagePtr& b) {
    const int w = std::max(a ? a->width : 0, b ? b->width : 0), h = std::max(a ? a->height : 0, b ? b->height : 0);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += std::abs((a ? a->alphaAt(x, y) : 0) - (b ? b->alphaAt(x, y) : 0)) > 0.5;
    return n;
}

// Columns of the canvas holding dark pixels, between the first and the last.
std::pair<int, int> inkColumns(const Image& img) {
    // These starting values make a blank image return lo > hi, which callers can test for. Just
    // the red byte is read, so this suits dark ink on a light ground.
    int lo = img.width, hi = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4] < 128)
                lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}

}  // namespace

TEST(Text, ChineseGlyphsRenderAsThemselvesNotAsMissingBoxes) {
    Runtime rt;
    const auto chicken = raster(field("鸡"));
    const auto duck = raster(field("鸭"));
    const auto missingA = raster(field("\xEE\x80\x80"));  // U+E000, private use: no font has it
    const auto missingB = raster(field("\xEE\x80\x81"));  // U+E001
    ASSERT_NE(chicken, nullptr);
    EXPECT_GT(coverage(chicken), 150);
    // Every missing glyph draws the same box; real ones draw themselves.
    EXPECT_EQ(differing(missingA, missingB), 0);
    EXPECT_GT(differing(chicken, missingA), 150);
    // Both characters share the component on their right, so they may differ in fewer pixels than
    // a glyph and the missing box do.
    EXPECT_GT(differing(chicken, duck), 60);
}

TEST(Text, BoldDrawsHeavier) {
    Runtime rt;
    // Text and size are equal, so weight is the one difference; bold has to cover over a tenth
    // more pixels.
    EXPECT_GT(coverage(raster(field("昵称 Name", 40, true))), coverage(raster(field("昵称 Name", 40, false))) * 1.1);
}

TEST(Text, AutoSizeGrowsTheBoxFromItsLeftEdge) {
    Runtime rt;
    auto f = field("鸡", 20);
    // Set before the text changes, so that the check on x() further down shows the left edge
    // holding still while the box grows.
    f->setX(30);
    const double one = f->textWidth();
    EXPECT_NEAR(one, 20, 2);  // one em
    EXPECT_DOUBLE_EQ(f->boxWidth(), one + 2 * TextField::GUTTER);
    EXPECT_DOUBLE_EQ(f->textHeight(), 20 * TextField::LINE_EMS);
    f->setText("鸡鸡鸡 chick");
    // With one glyph near 20 wide, the new text must pass about 3 * 20 + 40 = 100, the 40 standing
    // for the space and the Latin word.
    EXPECT_GT(f->textWidth(), 3 * one + 40);
    EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 2 * TextField::GUTTER);
    EXPECT_EQ(f->x(), 30);
    f->setText("");
    EXPECT_EQ(f->textWidth(), 0);
    // Empty text still leaves a box: the two gutters with nothing between them.
    EXPECT_DOUBLE_EQ(f->boxWidth(), 2 * TextField::GUTTER);

    auto fixed = std::make_shared<TextField>();  // without autosize the box stays
    fixed->setText("a long line that does not fit in a hundred pixels");
    EXPECT_EQ(fixed->boxWidth(), 100);
    EXPECT_GT(fixed->textWidth(), 100);
    fixed->setWidth(500);  // the box, not the scale
    EXPECT_EQ(fixed->boxWidth(), 500);
    EXPECT_EQ(fixed->scaleX(), 1);
    // Setting the height by property name reaches the box too, just as setWidth did for the width.
    fixed->setProperty("height", 30);
    EXPECT_EQ(fixed->boxHeight(), 30);
}

TEST(Text, AlignmentPlacesTheTextInItsBox) {
    enum Edge { Middle, LeftEdge, RightEdge };
    struct Case {
        TextAlign align;
        Edge edge;  // of the ink, in stage x; the box runs from 100 to 500
        double expected;
    } cases[] = {{TextAlign::Center, Middle, 300},
                 {TextAlign::Left, LeftEdge, 100 + TextField::GUTTER},
                 {TextAlign::Right, RightEdge, 500 - TextField::GUTTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        // A fresh runtime for each case keeps the previous case's field off the stage, where its
        // ink would widen the measured range.
        Runtime rt(RuntimeOptions{640, 120});
        auto f = std::make_shared<TextField>();
        f->setFormat(TextFormat{30, true, 0x000000, c.align});
        f->setText("数据 load");
        f->setBoxSize(400, 60);
        f->setPosition(100, 20);
        rt.stage().addChild(f);
        OffscreenCanvas canvas(640, 120);
        canvas.draw(rt.stage(), 0xffffff);
        const auto [lo, hi] = inkColumns(canvas.image());
        // A canvas without ink gives lo = 640 and hi = -1 and stops here, before those values are
        // measured as if they were edges.
        ASSERT_LT(lo, hi);
        // Both columns hold ink, hence the + 1: ink from 200 to 399 is 200 wide.
        const double ink = hi - lo + 1;
        EXPECT_NEAR(ink, f->textWidth(), 6);
        // The centre is taken from the ink, not the box: ink from 200 to 400 gives 300, the middle
        // of a box that starts at 100 and is 400 wide.
        const double measured = c.edge == Middle ? (lo + hi) / 2.0 : c.edge == LeftEdge ? lo : hi;
        EXPECT_NEAR(measured, c.expected, 3);
    }
}

TEST(Text, WordWrapKeepsLinesInsideTheBox) {
    Runtime rt;
    struct Case {
        const char* text;
        int minLines;
    } cases[] = {
        {"one two three four five six", 3},
        {"该昵称含有敏感词，请重新输入", 3},        // Chinese breaks between characters
        {"supercalifragilisticexpialidocious", 2},  // a word wider than the box is split
        {"line one\nline two", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto f = std::make_shared<TextField>();
        f->setSize(20);
        f->setWordWrap(true);
        f->setAutoSize(TextAutoSize::Left);
        f->setBoxSize(104, 20);
        f->setText(c.text);
        // A minimum rather than an exact count, since where a line breaks depends on the font's
        // widths.
        EXPECT_GE(f->numLines(), c.minLines);
        EXPECT_LE(f->textWidth(), 100.0);
        EXPECT_EQ(f->boxWidth(), 104);  // wrapping keeps the width, the height follows
        EXPECT_DOUBLE_EQ(f->boxHeight(), f->numLines() * 20 * TextField::LINE_EMS + 2 * TextField::GUTTER);
    }
    auto f = std::make_shared<TextField>();
    f->setText("line one\nline two");  // line breaks hold without wrapping too
    EXPECT_EQ(f->numLines(), 2);
}

TEST(Text, RasterisedAtTheShownScaleAndCachedUntilSomethingChanges) {
    Runtime rt(RuntimeOptions{400, 200});
    auto holder = std::make_shared<Sprite>();
    auto f = field("鸡 chick", 20);
    holder->addChild(f);
    rt.stage().addChild(holder);
    OffscreenCanvas canvas(400, 200);
    canvas.draw(rt.stage());
    const ImagePtr first = f->rasterised();
    ASSERT_NE(first, nullptr);
    // At scale 1 a raster pixel matches one unit of the box, give or take rounding.
    EXPECT_NEAR(first->width, f->boxWidth(), 1);
    canvas.draw(rt.stage());
    EXPECT_EQ(f->rasterised(), first);  // nothing changed
    holder->setScale(2);
    canvas.draw(rt.stage());
    // The test still holds the first image, so a new one cannot reuse its address and comparing
    // pointers is conclusive.
    ASSERT_NE(f->rasterised(), first);
    EXPECT_NEAR(f->rasterised()->width, 2 * f->boxWidth(), 2);
    // Twice the scale means about four times the pixels; asking for three leaves room for soft
    // edges.
    EXPECT_GT(coverage(f->rasterised()), 3 * coverage(first));  // sharper, not stretched
    const ImagePtr big = f->rasterised();
    // Colour is part of the raster, so changing it must discard the cached image even though size
    // and scale stay the same.
    f->setColor(0xff0000);
    canvas.draw(rt.stage());
    ASSERT_NE(f->rasterised(), big);
    const Image& red = *f->rasterised();
    bool anyRed = false;
    for (size_t i = 0; i < red.rgba.size(); i += 4) anyRed = anyRed || (red.rgba[i + 3] > 200 && red.rgba[i] == 255);
    EXPECT_TRUE(anyRed);
}

namespace {

// A field drawn through `scales` in turn (its holder scaled), its raster at each.
std::vector<ImagePtr> drawnAt(const TextFieldPtr& f, const std::vector<double>& scales) {
    // The caller must have a Runtime alive; the field is drawn on that one's stage.
    Runtime& rt = Runtime::current();
    auto holder = std::make_shared<Sprite>();
    holder->addChild(f);
    rt.stage().addChild(holder);
    OffscreenCanvas canvas(400, 200);
    std::vector<ImagePtr> shown;
    for (double s : scales) {
        holder->setScale(s);
        canvas.draw(rt.stage());
        // Read after the draw, which is what refreshes the raster. If the cache was reused, the
        // same pointer appears twice in the result.
        shown.push_back(f->rasterised());
    }
    // Takes the holder off the stage, so repeated calls within one test do not pile up old
    // holders.
    holder->removeFromParent();
    return shown;
}

}  // namespace

TEST(Text, ASizeDrawnAgainAfterOthersHasTheSameGlyphs) {
    Runtime rt(RuntimeOptions{400, 200});
    for (bool bold : {false, true}) {
        const auto shown = drawnAt(field("鸡 chick 120", 20, bold), {1, 2.5, 0.7, 1.35, 1});
        ASSERT_TRUE(shown.front() && shown.back()) << bold;
        // The vector keeps the first raster alive, so unequal pointers prove that returning to
        // scale 1 made a new image. The next check then proves its glyphs match.
        EXPECT_NE(shown.front(), shown.back()) << "rasterised again";
        EXPECT_EQ(differing(shown.front(), shown.back()), 0) << bold;
        // 2.5 times the scale is 6.25 times the area, so a factor of 4 passes comfortably, while a
        // raster left at the old size would fail.
        EXPECT_GT(coverage(shown[1]), 4 * coverage(shown.front())) << "drawn at 2.5 times the size";
    }
}

TEST(Text, DrawingAtManySizesKeepsNoFontPerSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#elif !defined(__GLIBC__)
    GTEST_SKIP() << "the heap in use is read from the GNU C library";
#else
    Runtime rt(RuntimeOptions{400, 200});
    auto f = field("鸡 chick 120", 20);
    // A first draw loads the font and whatever else is set up once, so that cost falls before the
    // baseline and is not counted as growth.
    drawnAt(f, {1});
    const size_t before = mallinfo2().uordblks;
    // Twenty pixel sizes, each far enough from the last to be rasterised again (a score that pops
    // from its size to a bigger one and back, a page zooming in).
    for (int px = 30; px < 50; ++px) ASSERT_TRUE(drawnAt(f, {px / 20.0, 1}).front()) << px;
    // Both readings become doubles before the subtraction, because an unsigned difference would
    // wrap to a huge number if the heap had shrunk. The limit of 1.5 MB over twenty sizes comes to
    // about 77 KB a size.
    const double grownMb = (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / 1048576.0;
    EXPECT_LT(grownMb, 1.5) << "heap held after drawing at twenty sizes";
#endif
}

TEST(Text, AFieldIsAPressTargetOverItsBox) {
    Runtime rt(RuntimeOptions{400, 200});
    auto f = std::make_shared<TextField>();
    f->setText("hi");
    // Placed at (10, 10), the box spans 10 to 210 across and 10 to 60 down. The point (150, 40) is
    // inside but far from the two letters, and (250, 40) is outside.
    f->setBoxSize(200, 50);
    f->setPosition(10, 10);
    rt.stage().addChild(f);
    EXPECT_TRUE(f->mouseEnabled());
    EXPECT_FALSE(f->selectable());
    EXPECT_EQ(rt.stage().hitTarget(150, 40).get(), f.get());  // empty part of the box still hits
    EXPECT_NE(rt.stage().hitTarget(250, 40).get(), f.get());
    f->setMouseEnabled(false);
    EXPECT_NE(rt.stage().hitTarget(150, 40).get(), f.get());
}

TEST(Text, MalformedTextIsCleaned) {
    Runtime rt;
    auto f = std::make_shared<TextField>();
    // The literal is split because a hex escape takes every hex digit after it: written together,
    // the b and c would be read as part of the escapes before them.
    f->setText(
        "a\xff\xfe"
        "b\x01"
        "c\r\nd\xe9\xb8");  // bad bytes, a control, CR LF, a cut-off character
    EXPECT_EQ(f->text(), "abc\nd");
}

TEST(TextInputField, TakesCommitsCompositionAndBackspaceWithinMaxChars) {
    Runtime rt;
    auto in = std::make_shared<TextInput>();
    in->setSize(30);
    // The limit counts characters, not bytes: each of the Chinese characters below takes three
    // bytes of UTF-8 but one place of the six.
    in->setMaxChars(6);
    rt.stage().addChild(in);
    int changes = 0;
    auto conn = in->addEventListener(TextInput::CHANGE, [&](Event&) { ++changes; });

    EXPECT_FALSE(textinput::active());
    textinput::commit("lost");  // no field has the focus
    EXPECT_EQ(in->text(), "");
    in->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, true, 5, 5));  // a press focuses it
    EXPECT_TRUE(textinput::active());
    EXPECT_TRUE(in->focused());

    // Composing text is kept apart from the field's text and sends no CHANGE until it is
    // committed.
    textinput::compose("ji", 2);
    EXPECT_EQ(in->composition(), "ji");
    EXPECT_EQ(in->text(), "");
    EXPECT_EQ(changes, 0);
    textinput::backspace();  // the input method edits its own composition
    EXPECT_EQ(in->text(), "");
    // The commit replaces the composition and counts as one change, however many characters it
    // brings.
    textinput::commit("小鸡");
    EXPECT_EQ(in->text(), "小鸡");
    EXPECT_EQ(in->composition(), "");
    EXPECT_EQ(changes, 1);
    // Two of six places are taken, so a, b, c and d go in and the rest is cut off, still as a
    // single change.
    textinput::commit("ab\ncdef");  // one line: the break is dropped, and only 4 more fit
    EXPECT_EQ(in->text(), "小鸡abcd");
    EXPECT_EQ(changes, 2);
    textinput::commit("x");  // full
    EXPECT_EQ(in->text(), "小鸡abcd");
    EXPECT_EQ(changes, 2);
    // Six characters less five leaves one, and each removal is a change: 2 + 5 = 7.
    for (int i = 0; i < 5; ++i) textinput::backspace();
    EXPECT_EQ(in->text(), "小");  // whole characters go, not bytes
    EXPECT_EQ(changes, 7);
    textinput::backspace();
    textinput::backspace();  // nothing left: no change
    EXPECT_EQ(in->text(), "");
    EXPECT_EQ(changes, 8);

    rt.stage().setFocus(rt.stagePtr());
    EXPECT_FALSE(textinput::active());
    in->focus();
    EXPECT_TRUE(textinput::active());
    in->removeFromParent();  // off the stage it takes nothing
    EXPECT_FALSE(textinput::active());
}

TEST(TextInputField, APressOnTheFieldGivesItTheFocus) {
    engine::testing::Headless h(RuntimeOptions{400, 200});
    auto panel = std::make_shared<Sprite>();
    auto in = std::make_shared<TextInput>();
    in->setBoxSize(200, 40);
    in->setPosition(50, 50);
    panel->addChild(in);
    h.stage().addChild(panel);
    // Unlike the press dispatched straight to the field above, this goes through the stage by
    // position. The field covers 50 to 250 across and 50 to 90 down, so this click misses and the
    // one at (60, 60) hits.
    h.click(300, 150);  // elsewhere
    EXPECT_FALSE(textinput::active());
    h.click(60, 60);
    EXPECT_TRUE(in->focused());
    EXPECT_TRUE(textinput::active());
}

TEST(TextInputField, DrawsCaretAndUnderlinedComposition) {
    Runtime rt(RuntimeOptions{400, 100});
    auto in = std::make_shared<TextInput>();
    in->setFormat(TextFormat{30, false, 0x000000, TextAlign::Left});
    in->setBoxSize(380, 60);
    in->setPosition(10, 10);
    rt.stage().addChild(in);
    in->setText("昵称");
    OffscreenCanvas canvas(400, 100);
    // Redraws on each call, so the count reflects the field's state at that moment. The upper
    // bounds are exclusive.
    auto inkAt = [&](int fromX, int toX, int fromY, int toY) {
        canvas.draw(rt.stage(), 0xffffff);
        const Image img = canvas.image();
        int n = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = fromX; x < toX; ++x) n += img.rgba[(static_cast<size_t>(y) * img.width + x) * 4] < 128;
        return n;
    };
    // Where the text ends: the field's x, its left gutter and the text's width. The windows below
    // start one pixel earlier to allow for the rounding down.
    const int caretX = static_cast<int>(10 + TextField::GUTTER + in->textWidth());
    EXPECT_EQ(inkAt(caretX - 1, caretX + 3, 10, 70), 0);  // no focus: no caret
    in->focus();
    EXPECT_GT(inkAt(caretX - 1, caretX + 3, 10, 70), 15);  // the caret after the text
    // Focus shows the caret at once, and one blink interval later it is in its hidden phase.
    rt.advance(TextInput::CARET_BLINK_MS);
    EXPECT_EQ(inkAt(caretX - 1, caretX + 3, 10, 70), 0);  // blinking
    textinput::compose("xiao", 4);
    // Top of the field, gutter and ascent lead to the baseline; the line sits a sixteenth of the
    // size below it, 30 / 16 = 1.875 pixels.
    const double underlineY = 10 + TextField::GUTTER + TextField::ASCENT_EMS * 30 + 30.0 / 16;
    const int y = static_cast<int>(underlineY);
    EXPECT_GT(inkAt(caretX + 5, caretX + 40, y, y + 3), 30);  // a line under the composition
    textinput::commit("小");
    // One character of size 30 ends near caretX + 30, with the caret after it. Columns from + 35
    // on hold ink just while the longer composition is underlined.
    EXPECT_LT(inkAt(caretX + 35, caretX + 60, y, y + 3), 5);
}

TEST(Text, AMissingFontWarnsOnceAndDrawsNothing) {
    Runtime rt(RuntimeOptions{200, 100});
    // Set before the fields exist, so that both measuring and drawing meet the missing file.
    text::useFontFile("/nonexistent/zorvik-test-font.ttf");
    ::testing::internal::CaptureStderr();
    auto a = field("鸡", 20);
    auto b = field("chick", 20);
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    OffscreenCanvas canvas(200, 100);
    canvas.draw(rt.stage());
    // Two fields drawn twice give several chances to warn; the count below must still be one.
    canvas.draw(rt.stage());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(a->rasterised(), nullptr);
    EXPECT_EQ(b->textWidth(), 0);
    text::useFontFile("");
    size_t count = 0;
    for (size_t at = err.find("text:"); at != std::string::npos; at = err.find("text:", at + 1)) ++count;
    EXPECT_EQ(count, 1u) << err;
    EXPECT_NE(err.find("/nonexistent/zorvik-test-font.ttf"), std::string::npos) << err;
    EXPECT_NE(err.find("draw nothing"), std::string::npos) << err;
    EXPECT_GT(field("鸡", 20)->textWidth(), 10);  // the font found through fontconfig is back
}
