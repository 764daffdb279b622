#include "AssetFixture.h"

#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Snapshot.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::test::AssetFixture;

namespace {

struct Art : ::testing::Test {
    AssetFixture fx;
    Runtime rt{RuntimeOptions{300, 300}};
    void SetUp() override {
        // A disc of radius 40 in a 100 x 100 picture whose registration point is its centre.
        fx.write("com.t/disc.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-50 -50 100 100'>"
                 "<circle r='40' fill='#2080ff'/></svg>");
        fx.write("com.t/disc.json", R"({"art": "disc.svg"})");
        fx.write("com.t/half.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>"
                 "<rect width='40' height='40' fill='#ff0000' fill-opacity='0.5'/></svg>");
        fx.write("com.t/pair.json",
                 R"({"layers": [{"keys": [{"art": ["half.svg", {"svg": "disc.svg", "x": 200, "y": 0}]}]}]})");
    }
    // A symbol "com.t.<name>" showing one square picture of `size` design pixels filled with `fill`.
    void square(const std::string& name, int size, const std::string& fill) {
        const std::string n = std::to_string(size);
        fx.write("com.t/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + n + " " + n +
                                               "'><rect width='" + n + "' height='" + n + "' fill='" + fill +
                                               "'/></svg>");
        fx.write("com.t/" + name + ".json", R"({"art": ")" + name + R"(.svg"})");
    }
    Image draw() {
        OffscreenCanvas canvas(300, 300);
        canvas.draw(rt.stage(), 0xffffff);
        return canvas.image();
    }
    static const uint8_t* px(const Image& img, int x, int y) {
        return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    }
};

TEST_F(Art, PressesHitPaintedPixelsAndMissTransparentOnes) {
    auto disc = fx.lib().make("com.t.disc");
    disc->setPosition(150, 150);
    rt.stage().addChild(disc);
    draw();
    EXPECT_EQ(disc->getBounds(disc.get()).x, -50);
    EXPECT_EQ(rt.stage().hitTarget(150, 150), disc);
    EXPECT_EQ(rt.stage().hitTarget(150 + 35, 150), disc);
    // Inside the picture's box but outside the disc: the press goes through.
    EXPECT_EQ(rt.stage().hitTarget(150 + 45, 150 + 45), rt.stagePtr());
    EXPECT_TRUE(disc->hitTestPoint(195, 195, false));
    EXPECT_FALSE(disc->hitTestPoint(195, 195, true));
    disc->setScale(2);  // scaled up, the disc reaches further
    draw();
    EXPECT_EQ(rt.stage().hitTarget(150 + 70, 150), disc);
}

TEST_F(Art, DrawsColoursWithStraightAlphaAndPictureOffsets) {
    auto pair = fx.lib().make("com.t.pair");
    pair->setPosition(10, 10);
    rt.stage().addChild(pair);
    Image img = draw();
    const uint8_t* half = px(img, 30, 30);  // 50 % red over white
    // Blending in the target's own pixel format rounds each channel down by up to 4 / 255.
    EXPECT_NEAR(half[0], 255, 4);
    EXPECT_NEAR(half[1], 128, 3);
    EXPECT_NEAR(half[2], 128, 3);
    const uint8_t* blue = px(img, 210 + 0, 10 + 0);  // the disc drawn at its offset (200, 0)
    EXPECT_NEAR(blue[0], 0x20, 3);
    EXPECT_NEAR(blue[2], 0xff, 3);
    pair->setAlpha(0.5);
    img = draw();
    EXPECT_NEAR(px(img, 210, 10)[0], (0x20 + 255) / 2, 4);
}

TEST_F(Art, RasterisesOncePerShownScaleAndSharesBetweenInstances) {
    auto a = fx.lib().make("com.t.disc");
    auto b = fx.lib().make("com.t.disc");
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    const uint64_t start = SvgArt::rasterisations();
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - start, 1u);  // two instances, one raster
    a->setScale(1.2);
    b->setScale(0.85);
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - start, 1u);  // small changes reuse it
    a->setScale(2);
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - start, 2u);  // a large one does not
    draw();
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - start, 2u);  // both scales are kept
    a->setScale(1);
    b->setScale(1);
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - start, 2u);
}

TEST_F(Art, AMissingOrBrokenPictureDrawsThePlaceholderAndWarnsOnce) {
    fx.write("com.t/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' <<<");
    fx.write("com.t/bad.json",
             R"({"layers": [{"keys": [{"art": "broken.svg"}, {"art": "gone.svg"}, {"art": "broken.svg"}]}]})");
    ::testing::internal::CaptureStderr();
    auto a = fx.lib().make("com.t.bad");
    auto b = fx.lib().make("com.t.bad");
    a->setPosition(10, 10);
    rt.stage().addChild(a);
    Image img = draw();
    a->gotoAndStop(2);
    draw();
    a->gotoAndStop(3);
    draw();
    const std::string err = ::testing::internal::GetCapturedStderr();
    size_t broken = 0, gone = 0;
    for (auto p = err.find("broken.svg"); p != std::string::npos; p = err.find("broken.svg", p + 1)) ++broken;
    for (auto p = err.find("gone.svg"); p != std::string::npos; p = err.find("gone.svg", p + 1)) ++gone;
    EXPECT_EQ(broken, 1u) << err;
    EXPECT_EQ(gone, 1u) << err;
    const uint8_t* p = px(img, 60, 40);
    EXPECT_GT(p[0], 200);
    EXPECT_LT(p[1], 80);
    EXPECT_GT(p[2], 200);
    EXPECT_EQ(fx.lib().problems().size(), 2u);
}

}  // namespace

TEST_F(Art, ClearPixelsBesidePaintTakeItsColourSoScaledEdgesKeepIt) {
    fx.write("com.t/white.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 20'>"
             "<rect x='5' y='5' width='10' height='10' fill='#ffffff'/></svg>");
    auto art = SvgArt::load(fx.root() / "com.t/white.svg");
    ImagePtr img = art->raster(1.0);
    ASSERT_EQ(img->width, 20);
    const uint8_t* edge = &img->rgba[(static_cast<size_t>(10) * img->width + 4) * 4];  // just left of the square
    EXPECT_EQ(edge[3], 0);
    EXPECT_EQ(edge[0], 255);
    EXPECT_EQ(edge[1], 255);
    EXPECT_EQ(edge[2], 255);
    const uint8_t* far = &img->rgba[(static_cast<size_t>(10) * img->width + 0) * 4];  // nothing painted near
    EXPECT_EQ(far[3], 0);
}

// A picture that covers every pixel is known opaque from its rasterisation and is copied as it is;
// at less than full alpha, or where paint is partial, it still blends with what lies under it.
TEST_F(Art, OpaquePicturesAreCopiedAndEverythingElseBlends) {
    fx.write("com.t/tile.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 60'><rect width='60' height='60' "
             "fill='#336699'/></svg>");
    fx.write("com.t/tile.json", R"({"art": "tile.svg"})");
    EXPECT_TRUE(SvgArt::load(fx.root() / "com.t/tile.svg")->raster(1)->opaque);
    EXPECT_FALSE(SvgArt::load(fx.root() / "com.t/disc.svg")->raster(1)->opaque);
    EXPECT_FALSE(SvgArt::load(fx.root() / "com.t/half.svg")->raster(1)->opaque);

    auto tile = fx.lib().make("com.t.tile");
    auto disc = fx.lib().make("com.t.disc");
    tile->setPosition(20, 20);
    disc->setPosition(100, 100);  // its box over the tile's corner
    rt.stage().addChild(tile);
    rt.stage().addChild(disc);
    Image img = draw();
    const uint8_t* copied = px(img, 25, 25);
    EXPECT_EQ(copied[0], 0x33);
    EXPECT_EQ(copied[1], 0x66);
    EXPECT_EQ(copied[2], 0x99);
    const uint8_t* over = px(img, 75, 75);  // the disc on top of the tile
    EXPECT_NEAR(over[0], 0x20, 3);
    EXPECT_NEAR(over[2], 0xff, 3);
    // The disc's clear corner leaves the tile showing.
    EXPECT_EQ(px(img, 55, 55)[2], 0x99);

    // Cut by the canvas's left edge, the disc's solid middle still lands where it belongs.
    disc->setPosition(-20, 150);
    img = draw();
    EXPECT_NEAR(px(img, 0, 150)[2], 0xff, 3);
    EXPECT_NEAR(px(img, 0, 150)[0], 0x20, 3);
    EXPECT_NEAR(px(img, 15, 150)[0], 0x20, 3);
    EXPECT_EQ(px(img, 22, 150)[0], 255);  // past its edge: the white background
    EXPECT_EQ(px(img, 0, 108)[0], 255);   // above the circle, inside its box

    tile->setAlpha(0.5);  // half over white: blended, not copied
    img = draw();
    EXPECT_NEAR(px(img, 25, 25)[0], (0x33 + 255) / 2, 4);
    EXPECT_NEAR(px(img, 25, 25)[2], (0x99 + 255) / 2, 4);
}

// Rasters over the kept total go least recently shown first when a new one is made, and come back
// when shown again; the art on show stays whatever the total.
TEST_F(Art, RastersPastTheKeptTotalGoLeastRecentlyShownFirst) {
    // Each one 1024 x 1024 at scale 1: 4 MB of pixels, ten of them more than the kept total.
    constexpr int PICTURES = 10;
    constexpr size_t EACH = size_t{1} << 22;
    static_assert(SvgArt::KEPT_BYTES < (PICTURES - 1) * EACH);
    std::vector<SvgArtPtr> arts;
    for (int i = 0; i < PICTURES; ++i) {
        const auto name = "com.t/big" + std::to_string(i) + ".svg";
        fx.write(name,
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1024 1024'><rect width='1024' height='1024' "
                 "fill='#123456'/></svg>");
        arts.push_back(SvgArt::load(fx.root() / name));
    }
    const size_t before = SvgArt::keptBytes();
    // All but the last shown at once: none of it may go, even past the total.
    for (int i = 0; i + 1 < PICTURES; ++i) arts[i]->raster(1);
    EXPECT_EQ(SvgArt::keptBytes() - before, (PICTURES - 1) * EACH);
    // Long after, one of them shown again and a new one made: the others give way, oldest first.
    rt.advance(SvgArt::KEEP_SHOWN_MS + 1);
    arts[PICTURES - 2]->raster(1);
    arts[PICTURES - 1]->raster(1);
    EXPECT_LE(SvgArt::keptBytes() - before, SvgArt::KEPT_BYTES);
    const uint64_t made = SvgArt::rasterisations();
    arts[PICTURES - 2]->raster(1);  // on show: kept
    arts[PICTURES - 3]->raster(1);  // the most recent of the rest: kept
    EXPECT_EQ(SvgArt::rasterisations(), made);
    arts[0]->raster(1);  // the oldest went, and is made again
    EXPECT_EQ(SvgArt::rasterisations(), made + 1);
    arts.clear();  // freed pictures give their bytes back
    EXPECT_LE(SvgArt::keptBytes(), before);
}

// A round's pictures once nothing shows them any more: their rasters shrink to the unused limit,
// least recently shown first and their parsed documents with them, while a picture still shown
// somewhere keeps all of it; one shown again is read and drawn as before.
TEST_F(Art, PicturesNoLongerShownKeepRastersOnlyWithinTheUnusedLimit) {
    constexpr size_t EACH = size_t{1} << 22;  // 1024 x 1024 at scale 1
    static_assert(2 * EACH > SvgArt::UNUSED_BYTES && EACH <= SvgArt::UNUSED_BYTES);
    const char* colours[] = {"#123456", "#00a040", "#c03020"};
    for (int i = 0; i < 3; ++i) square("big" + std::to_string(i), 1024, colours[i]);
    const size_t kept0 = SvgArt::keptBytes(), unused0 = SvgArt::unusedBytes();
    std::vector<MovieClipPtr> clips;
    for (int i = 0; i < 3; ++i) clips.push_back(fx.lib().make("com.t.big" + std::to_string(i)));
    for (auto& c : clips) rt.stage().addChild(c);
    draw();
    EXPECT_EQ(SvgArt::keptBytes() - kept0, 3 * EACH);
    EXPECT_EQ(SvgArt::unusedBytes(), unused0);

    // The round goes; the first picture stays in use elsewhere.
    auto stillShown = fx.lib().make("com.t.big0");
    for (auto& c : clips) rt.stage().removeChild(c);
    clips.clear();
    EXPECT_EQ(SvgArt::unusedBytes() - unused0, 2 * EACH);
    EXPECT_EQ(SvgArt::keptBytes() - kept0, 3 * EACH);  // nothing goes while it was just on show

    rt.advance(SvgArt::KEEP_SHOWN_MS + 1);
    rt.stage().addChild(fx.lib().make("com.t.disc"));
    const size_t parsed = SvgArt::parsedCount();
    draw();  // the next drawing trims
    EXPECT_LE(SvgArt::unusedBytes(), SvgArt::UNUSED_BYTES);
    EXPECT_EQ(SvgArt::unusedBytes() - unused0, EACH);
    EXPECT_EQ(SvgArt::parsedCount(), parsed - 1);  // big1, the first drawn of the two, went whole

    // Shown again: big1 is read and rasterised anew, big2 and the one in use are kept.
    const uint64_t made = SvgArt::rasterisations();
    for (int i = 0; i < 3; ++i) clips.push_back(fx.lib().make("com.t.big" + std::to_string(i)));
    for (auto& c : clips) rt.stage().addChild(c);
    clips[2]->setVisible(false);
    clips[0]->setVisible(false);
    Image img = draw();
    EXPECT_EQ(SvgArt::rasterisations() - made, 1u);
    EXPECT_EQ(SvgArt::unusedBytes(), unused0);
    EXPECT_EQ(SvgArt::parsedCount(), parsed);
    const uint8_t* p = px(img, 150, 150);
    EXPECT_EQ(p[0], 0x00);
    EXPECT_EQ(p[1], 0xa0);
    EXPECT_EQ(p[2], 0x40);
}

TEST_F(Art, PicturesPreparedIntoAHoldAreKeptUntilTheHoldLetsThemGo) {
    constexpr size_t EACH = size_t{1} << 22;  // 1024 x 1024 at scale 1
    static_assert(2 * EACH > SvgArt::UNUSED_BYTES);
    for (int i = 0; i < 2; ++i) square("cue" + std::to_string(i), 1024, "#336699");
    rt.stage().addChild(fx.lib().make("com.t.disc"));
    draw();
    const size_t unused0 = SvgArt::unusedBytes();
    ArtHold hold;
    {
        // Prepared from scratch copies that nothing shows, as a round prepares its end page.
        ArtHold::Collect into(hold);
        for (int i = 0; i < 2; ++i) prepareArt(*fx.lib().make("com.t.cue" + std::to_string(i)), Matrix{});
    }
    EXPECT_EQ(hold.size(), 2u);
    EXPECT_EQ(SvgArt::unusedBytes(), unused0) << "held pictures do not count as unused";
    rt.advance(SvgArt::KEEP_SHOWN_MS + 1);
    draw();
    uint64_t made = SvgArt::rasterisations();
    auto onCue = fx.lib().make("com.t.cue1");
    rt.stage().addChild(onCue);
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - made, 0u) << "shown on cue from what was prepared";
    rt.stage().removeChild(onCue);
    onCue.reset();

    // Let go, the two are unused art like any other and the limit applies again.
    hold.clear();
    EXPECT_EQ(SvgArt::unusedBytes() - unused0, 2 * EACH);
    rt.advance(SvgArt::KEEP_SHOWN_MS + 1);
    draw();
    EXPECT_LE(SvgArt::unusedBytes(), SvgArt::UNUSED_BYTES);
    made = SvgArt::rasterisations();
    rt.stage().addChild(fx.lib().make("com.t.cue0"));
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - made, 1u) << "the least recently shown went and is made again";
}

TEST_F(Art, PicturesPreparedForLaterAreMadeOverTheFramesAfterTheOneThatQueuedThem) {
    for (int i = 0; i < 3; ++i) square("later" + std::to_string(i), 64, "#996633");
    const uint64_t before = SvgArt::rasterisations();
    ArtHold hold;
    {
        ArtHold::Collect into(hold);
        PrepareLater later;
        for (int i = 0; i < 3; ++i) prepareArt(*fx.lib().make("com.t.later" + std::to_string(i)), Matrix{});
    }
    EXPECT_EQ(SvgArt::rasterisations(), before) << "nothing made while queued";
    EXPECT_EQ(queuedArt(), 3u);
    EXPECT_EQ(hold.size(), 3u) << "held from the moment they are queued";

    // The frame they were queued for has its own things to show; each frame after makes one at
    // least, and no more once its budget is spent.
    EXPECT_TRUE(makeQueuedArt(0));
    EXPECT_EQ(SvgArt::rasterisations(), before);
    EXPECT_TRUE(makeQueuedArt(0));
    EXPECT_EQ(SvgArt::rasterisations() - before, 1u);
    rt.advanceFrames(1);  // a frame of the loop, with its budget: the two left
    EXPECT_EQ(SvgArt::rasterisations() - before, 3u);
    EXPECT_EQ(queuedArt(), 0u);
    EXPECT_FALSE(makeQueuedArt(QUEUE_FRAME_MS));

    // Shown, they are drawn from what was made.
    auto shown = fx.lib().make("com.t.later2");
    rt.stage().addChild(shown);
    RasterLog log;
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - before, 3u);
    EXPECT_TRUE(log.take().empty());
    // What a frame does make is named.
    shown->setScale(3);
    draw();
    const auto made = log.take();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], "com.t/later2.svg x3");
}

TEST_F(Art, ManyQueuedPicturesAreEachMadeAtTheScaleTheyWereQueuedFor) {
    // More than the queue keeps in one block of its storage, each shown at twice its size.
    constexpr int COUNT = 40;
    std::vector<SvgArtPtr> arts;
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "many" + std::to_string(i);
        fx.square("com.t/" + name + ".svg", 8);
        arts.push_back(SvgArt::load(fx.root() / ("com.t/" + name + ".svg")));
    }
    dropQueuedArt();
    for (const auto& art : arts) prepareArtSoon(art, Matrix::fromTransform(0, 0, 2, 2, 0));
    const uint64_t before = SvgArt::rasterisations();
    makeQueuedArt(0);  // the frame that queued them
    for (int frame = 0; frame < 2 * COUNT && makeQueuedArt(0); ++frame) {
    }
    EXPECT_EQ(queuedArt(), 0u);
    EXPECT_EQ(SvgArt::rasterisations() - before, static_cast<uint64_t>(COUNT));
    for (const auto& art : arts) {
        EXPECT_EQ(art->raster(2)->width, 16);
        EXPECT_DOUBLE_EQ(art->lastScale(), 2);
    }
    EXPECT_EQ(SvgArt::rasterisations() - before, static_cast<uint64_t>(COUNT)) << "all drawn from what was made";
}

TEST_F(Art, AFamilysLargePicturesAreQueuedAtTheScaleTheirSymbolsShowThem) {
    // A 600 x 600 back its symbol shows at 0.9 (over the limit as shown) and a 64 x 64 dot (under
    // it), in a family of their own.
    fx.write("com.f/back.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 600 600'><rect width='600' height='600' "
             "fill='#3366cc'/></svg>");
    fx.write("com.f/dot.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><circle cx='32' cy='32' r='30'/></svg>");
    fx.write("com.f/backHalf.json", R"({"layers": [{"keys": [{"art": "back.svg", "scale": 0.9}]}]})");
    fx.write("com.f/dot.json", R"({"art": "dot.svg"})");
    dropQueuedArt();
    ArtHold hold;
    {
        ArtHold::Collect into(hold);
        fx.lib().prepareFamilySoon("com.f", Matrix{});
    }
    EXPECT_EQ(queuedArt(), 1u) << "the dot is left to the frame that shows it";
    EXPECT_EQ(hold.size(), 1u);
    makeQueuedArt(0);
    const uint64_t before = SvgArt::rasterisations();
    for (int frame = 0; frame < 100 && makeQueuedArt(0); ++frame) {
    }
    EXPECT_EQ(queuedArt(), 0u);
    EXPECT_EQ(SvgArt::rasterisations() - before, 1u);
    // Shown as its symbol shows it, the back is drawn from what was made.
    rt.stage().addChild(fx.lib().make("com.f.backHalf"));
    draw();
    EXPECT_EQ(SvgArt::rasterisations() - before, 1u);
}

namespace {
// Large pictures with something on every band's edge: half-clear paint, a stroked ring and a
// turned bar across the rows, and a clear corner whose pixels take their neighbours' colour; and
// the same over a gradient, which cairo shades a step apart (one in 255, premultiplied) where a
// band starts its rows.
constexpr int BANDED_W = 720, BANDED_H = 480;
const std::string BANDED_SHAPES =
    "<path d='M0 0 H720 V300 L500 480 H0 Z' fill='#ffcc00' fill-opacity='0.7'/>"
    "<circle cx='360' cy='240' r='170' fill='none' stroke='#cc2244' stroke-width='9.5'/>"
    "<rect x='100' y='40' width='30' height='420' fill='#118833' fill-opacity='0.6' "
    "transform='rotate(17 115 250)'/></svg>";
const std::string BANDED_SVG = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 720 480'>" + BANDED_SHAPES;
const std::string BANDED_GRADIENT_SVG =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 720 480'>"
    "<defs><linearGradient id='g' x1='0' y1='0' x2='0.3' y2='1'><stop offset='0' stop-color='#ffcc00'/>"
    "<stop offset='1' stop-color='#3366ff' stop-opacity='0.4'/></linearGradient></defs>"
    "<rect width='720' height='400' fill='url(#g)'/>" +
    BANDED_SHAPES;
// Each with how near its pixels made in bands come to it made whole.
struct BandedCase {
    const char* name;
    const std::string& svg;
    int step;
};
const BandedCase BANDED_CASES[] = {{"shapes", BANDED_SVG, 0}, {"gradient", BANDED_GRADIENT_SVG, 2}};
// The case's picture written twice, to be made in bands and whole: both loaded.
std::pair<SvgArtPtr, SvgArtPtr> loadBandedPair(AssetFixture& fx, const BandedCase& c) {
    const std::string name = c.name;
    fx.write("com.t/" + name + ".svg", c.svg);
    fx.write("com.t/" + name + "Whole.svg", c.svg);
    return {SvgArt::load(fx.root() / ("com.t/" + name + ".svg")),
            SvgArt::load(fx.root() / ("com.t/" + name + "Whole.svg"))};
}

// Queues `art` as shown at scale 1 and runs frames with no time to spare (one piece each) until
// `frames` have run or the queue is empty; how many frames made something.
int makeOverFrames(const SvgArtPtr& art, int frames) {
    prepareArtSoon(art, Matrix{});
    makeQueuedArt(0);  // the frame that queued it
    int made = 0;
    for (; made < frames && queuedArt() > 0; ++made) makeQueuedArt(0);
    return made;
}

// Byte for byte with `step` 0; else each pixel's alpha and premultiplied colour (what it adds to
// what it is drawn over) within `step` in 255.
void expectSamePixels(const Image& a, const Image& b, int step = 0) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_EQ(a.opaque, b.opaque);
    size_t differ = 0;
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        const uint8_t *p = &a.rgba[i], *q = &b.rgba[i];
        if (step == 0) {
            differ += !std::equal(p, p + 4, q);
            continue;
        }
        int d = std::abs(p[3] - q[3]);
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(p[c] * p[3] / 255 - q[c] * q[3] / 255));
        differ += d > step;
        most = std::max(most, d);
    }
    EXPECT_EQ(differ, 0u) << "pixels that differ of " << a.width * a.height << " (most by " << most << ")";
}
}  // namespace

TEST_F(Art, ALargePictureQueuedIsMadeInBandsOverFramesAndEqualsItMadeAtOnce) {
    for (const BandedCase& c : BANDED_CASES) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        dropQueuedArt();
        auto [banded, whole] = loadBandedPair(fx, c);
        const uint64_t before = SvgArt::rasterisations();
        const size_t kept = SvgArt::keptBytes();
        RasterLog log;
        const int frames = makeOverFrames(banded, 100);
        EXPECT_EQ(queuedArt(), 0u);
        const int bands = static_cast<int>(std::ceil(BANDED_H / std::floor(BAND_PIXELS / BANDED_W)));
        EXPECT_EQ(frames, bands) << "a band a frame";
        const auto made = log.take();
        ASSERT_EQ(made.size(), static_cast<size_t>(bands));
        EXPECT_EQ(made[0].rfind("com.t/" + name + ".svg x1 rows 0-", 0), 0u) << made[0];
        EXPECT_EQ(SvgArt::keptBytes() - kept, size_t{BANDED_W} * BANDED_H * 4) << "kept once whole";
        EXPECT_EQ(SvgArt::partialCount(), 0u);

        const ImagePtr fromBands = banded->raster(1);
        EXPECT_EQ(SvgArt::rasterisations() - before, 1u) << "shown from what the bands made";
        expectSamePixels(*fromBands, *whole->raster(1), c.step);
    }
}

TEST_F(Art, ALargePictureAskedForBeforeItsLastBandIsFinishedThere) {
    // Drawn, or hit-tested, halfway through: what answers is the whole picture, and the queue
    // has nothing left to make of it.
    fx.write("com.t/whole.svg", BANDED_SVG);
    const ImagePtr reference = SvgArt::load(fx.root() / "com.t/whole.svg")->raster(1);
    for (const std::string how : {"drawn", "hit"}) {
        SCOPED_TRACE(how);
        fx.write("com.t/" + how + ".svg", BANDED_SVG);
        fx.write("com.t/" + how + ".json", R"({"art": ")" + how + R"(.svg"})");
        dropQueuedArt();
        auto clip = fx.lib().make("com.t." + how);
        auto* shown = dynamic_cast<ArtPicture*>(clip->getChildAt(0).get());
        ASSERT_NE(shown, nullptr);
        const SvgArtPtr art = shown->pictures().at(0).art;
        const uint64_t before = SvgArt::rasterisations();
        EXPECT_EQ(makeOverFrames(art, 2), 2);
        EXPECT_EQ(SvgArt::partialCount(), 1u);
        EXPECT_EQ(queuedArt(), 1u);
        rt.stage().addChild(clip);
        if (how == "drawn") draw();
        else EXPECT_EQ(rt.stage().hitTarget(360 - 170, 240), clip) << "on the ring";
        EXPECT_EQ(SvgArt::partialCount(), 0u);
        expectSamePixels(*art->raster(art->lastScale()), *reference);
        EXPECT_EQ(SvgArt::rasterisations() - before, 1u);
        EXPECT_FALSE(makeQueuedArt(0)) << "nothing left to make";
        EXPECT_EQ(SvgArt::rasterisations() - before, 1u);
        rt.stage().removeChild(clip);
    }
}

TEST_F(Art, APartMadePictureGoesWithTheQueueOrOnceNothingShowsOrHoldsIt) {
    fx.write("com.t/banded.svg", BANDED_SVG);
    fx.write("com.t/banded.json", R"({"art": "banded.svg"})");
    fx.write("com.t/whole.svg", BANDED_SVG);
    dropQueuedArt();
    auto alone = SvgArt::load(fx.root() / "com.t/whole.svg");
    makeOverFrames(alone, 1);
    EXPECT_EQ(SvgArt::partialCount(), 1u);
    dropQueuedArt();
    EXPECT_EQ(SvgArt::partialCount(), 0u) << "dropped with the queue";

    // A picture whose last clip goes before it is made leaves the queue, and what was drawn of it
    // goes with its document: nothing is left to show it.
    auto clip = fx.lib().make("com.t.banded");
    const SvgArtPtr art = dynamic_cast<ArtPicture&>(*clip->getChildAt(0)).pictures().at(0).art;
    EXPECT_EQ(makeOverFrames(art, 2), 2);
    EXPECT_EQ(SvgArt::partialCount(), 1u);
    const size_t parsed = SvgArt::parsedCount();
    clip.reset();
    EXPECT_EQ(art->users(), 0);
    EXPECT_EQ(queuedArt(), 0u);
    EXPECT_EQ(SvgArt::parsedCount(), parsed - 1);
    EXPECT_EQ(SvgArt::partialCount(), 0u) << "dropped with the document";
    // Shown again, it is read and made again, whole.
    const uint64_t before = SvgArt::rasterisations();
    const ImagePtr again = art->raster(1);
    EXPECT_EQ(SvgArt::rasterisations() - before, 1u);
    expectSamePixels(*again, *alone->raster(1));
}

namespace {
// Frames run until the art thread has drawn what was handed to it and the queue has taken it all
// back; false when that does not come within a few seconds.
bool drainThroughArtThread() {
    for (int turn = 0; turn < 200; ++turn) {
        makeQueuedArt(0);
        if (queuedArt() == 0 && ArtWorker::waitIdle(0)) return true;
        ArtWorker::waitIdle(50);
    }
    return false;
}
// `count` pictures like BANDED_SVG, each in a file of its own.
std::vector<SvgArtPtr> bandedCopies(AssetFixture& fx, const std::string& name, int count) {
    std::vector<SvgArtPtr> arts;
    for (int i = 0; i < count; ++i) {
        const std::string file = "com.t/" + name + std::to_string(i) + ".svg";
        fx.write(file, BANDED_SVG);
        arts.push_back(SvgArt::load(fx.root() / file));
    }
    return arts;
}
// Queued as shown at scale 1, and handed to the art thread by the frame.
void handOver(const std::vector<SvgArtPtr>& arts) {
    for (const auto& art : arts) prepareArtSoon(art, Matrix{});
    makeQueuedArt(0);
}
}  // namespace

TEST_F(Art, WithTheArtThreadTheQueueIsMadeBesideTheFramesAsTheFramesWouldMakeIt) {
    for (const BandedCase& c : BANDED_CASES) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        fx.square("com.t/" + name + "Small.svg", 8);
        dropQueuedArt();
        auto [large, other] = loadBandedPair(fx, c);
        auto small = SvgArt::load(fx.root() / ("com.t/" + name + "Small.svg"));
        const ImagePtr whole = other->raster(1);
        const uint64_t before = SvgArt::rasterisations();
        {
            ArtWorker worker;
            RasterLog log;
            prepareArtSoon(large, Matrix{});
            prepareArtSoon(small, Matrix::fromTransform(0, 0, 3, 3, 0));
            ASSERT_TRUE(drainThroughArtThread());
            EXPECT_TRUE(log.take().empty()) << "no frame drew any of it";
            EXPECT_EQ(SvgArt::partialCount(), 0u);
        }
        EXPECT_EQ(SvgArt::rasterisations() - before, 2u);
        expectSamePixels(*large->raster(1), *whole, c.step);
        EXPECT_EQ(small->raster(3)->width, 24);
        EXPECT_EQ(SvgArt::rasterisations() - before, 2u) << "shown from what the thread made";
    }
}

TEST_F(Art, APictureShownWhileTheArtThreadHasItComesWholeAndIsMadeOnce) {
    // Shown at once after the frame that hands them over: the first is most likely being drawn
    // (and is waited for), the next not begun (taken back and made by the frame), the last not
    // handed over at all (more than the thread is given at once); each way whole, and made once.
    constexpr int COUNT = 6;
    fx.write("com.t/ref.svg", BANDED_SVG);
    const ImagePtr reference = SvgArt::load(fx.root() / "com.t/ref.svg")->raster(1);
    dropQueuedArt();
    const auto arts = bandedCopies(fx, "shown", COUNT);
    ArtWorker worker;
    const uint64_t before = SvgArt::rasterisations();
    handOver(arts);
    for (const auto& art : arts) expectSamePixels(*art->raster(1), *reference);
    EXPECT_EQ(SvgArt::rasterisations() - before, static_cast<uint64_t>(COUNT));
    ASSERT_TRUE(drainThroughArtThread());
    EXPECT_EQ(SvgArt::partialCount(), 0u);
    for (const auto& art : arts) art->raster(1);
    EXPECT_EQ(SvgArt::rasterisations() - before, static_cast<uint64_t>(COUNT)) << "none made again";
}

TEST_F(Art, WhatTheArtThreadHasOfAPictureNothingWantsGoesAndItsEndHandsTheRestBack) {
    fx.write("com.t/gone.svg", BANDED_SVG);
    fx.write("com.t/gone.json", R"({"art": "gone.svg"})");
    dropQueuedArt();
    {
        // The clip goes while the thread has its picture: nothing of it is left once the thread
        // is idle, and nothing joins the picture's rasters.
        ArtWorker worker;
        auto clip = fx.lib().make("com.t.gone");
        const SvgArtPtr art = dynamic_cast<ArtPicture&>(*clip->getChildAt(0)).pictures().at(0).art;
        prepareArtSoon(art, Matrix{});
        makeQueuedArt(0);
        const size_t kept = SvgArt::keptBytes();
        clip.reset();
        EXPECT_EQ(queuedArt(), 0u);
        ASSERT_TRUE(ArtWorker::waitIdle(5000));
        EXPECT_EQ(SvgArt::partialCount(), 0u);
        makeQueuedArt(0);
        EXPECT_EQ(SvgArt::keptBytes(), kept);
    }
    // The thread ends with pictures handed to it: they are made in the frames after.
    const auto arts = bandedCopies(fx, "left", 4);
    {
        ArtWorker worker;
        handOver(arts);
    }
    EXPECT_EQ(SvgArt::partialCount(), 0u);
    EXPECT_EQ(queuedArt(), arts.size());
    for (int frame = 0; frame < 200 && makeQueuedArt(0); ++frame) {
    }
    EXPECT_EQ(queuedArt(), 0u);
    for (const auto& art : arts) EXPECT_EQ(art->raster(1)->width, BANDED_W);
}
