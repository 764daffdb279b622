/*
 * Draws small display trees into an offscreen bitmap and reads single pixels back, then saves a
 * stage as a PNG and reads the picture's size out of the raw file bytes. The first test puts four
 * objects on one stage, samples points chosen to lie clearly inside or outside a shape, then turns
 * one object and draws again into the same canvas. Both tests build the Runtime first, because the
 * stage belongs to it.
 */
#include <engine/Runtime.h>
#include <engine/Shape.h>
#include <engine/Snapshot.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Rgba {
    int r, g, b, a;
};
// Reads the bitmap as rows of width * 4 bytes with no padding between them. Neither coordinate is
// checked, so both must lie within the image.
Rgba at(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}
}  // namespace

TEST(Render, FillsTransformsAlphaAndMaskClips) {
    Runtime rt(RuntimeOptions{200, 100});
    auto red = std::make_shared<Sprite>();
    red->graphics().beginFill(0xff0000);
    red->graphics().drawRect(0, 0, 40, 40);
    red->setPosition(10, 10);
    auto faded = std::make_shared<Shape>();
    faded->graphics().beginFill(0x0000ff, 0.5);
    faded->graphics().drawRect(0, 0, 40, 40);
    faded->setPosition(100, 10);
    auto clipped = std::make_shared<Sprite>();
    clipped->graphics().beginFill(0x00ff00);
    clipped->graphics().drawRect(0, 0, 60, 60);
    clipped->setPosition(140, 0);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    // The mask stays at the stage origin and is drawn at 140 in its own coordinates, while the
    // clipped sprite is drawn at 0 and moved to 140. Both therefore start at the same stage point,
    // and green is left in x 140 to 160, y 0 to 20.
    mask->graphics().drawRect(140, 0, 20, 20);
    rt.stage().addChild(red);
    rt.stage().addChild(faded);
    rt.stage().addChild(clipped);
    rt.stage().addChild(mask);
    clipped->setMask(mask);

    OffscreenCanvas canvas(200, 100);
    canvas.draw(rt.stage(), 0xffffff);
    Image img = canvas.image();
    Rgba inside = at(img, 20, 20);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    Rgba half = at(img, 110, 20);  // blue at 50 % over white
    EXPECT_NEAR(half.r, 127, 3);
    EXPECT_EQ(half.b, 255);
    EXPECT_EQ(at(img, 150, 10).g, 255);  // inside the mask
    EXPECT_EQ(at(img, 150, 40).r, 255);  // outside it: background white, not green
    EXPECT_EQ(at(img, 150, 40).b, 255);
    EXPECT_EQ(at(img, 5, 5).g, 255);  // mask itself is not drawn, background stays

    red->setRotation(45);  // rotated content still draws through geometry
    canvas.draw(rt.stage(), 0xffffff);
    Image rot = canvas.image();
    // Turned by 45 degrees about (10, 10), the square's far corner moves to about (10, 66.6), so
    // (10, 30) lies well inside the diamond. Before the turn that point was on the left edge.
    EXPECT_EQ(at(rot, 10, 30).r, 255);
    EXPECT_EQ(at(rot, 10, 30).g, 0);
}

TEST(Render, SavesAPngOfTheStageSize) {
    Runtime rt(RuntimeOptions{64, 32});
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawCircle(16, 16, 10);
    rt.stage().addChild(s);
    const std::string path = std::string(ZORVIK_SCREENS_DIR) + "/engine-render-test.png";
    ASSERT_TRUE(saveStagePng(rt.stage(), path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24];
    ASSERT_EQ(std::fread(head, 1, 24, f), 24u);
    std::fclose(f);
    EXPECT_EQ(head[1], 'P');
    // A PNG opens with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each.
    // Width and height follow at offsets 16 and 20, high byte first, so 24 bytes are enough.
    const int w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    const int h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
}
