// On a software target the engine blends fills and copies into the pixels itself; SDL's software
// renderer drawing the same calls is the reference. Both sample alike, so the two pictures agree
// but for rounding: a picture placed, scaled, turned or faded wrongly differs over its area. Clips
// and parts of a frame cut the engine's picture and move nothing in it (SDL's scaled copies
// resample what a clip leaves, so there the engine is its own reference).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <engine/Art.h>

#include "sdl/SdlRenderContext.h"

using namespace engine;

namespace {

constexpr int W = 160, H = 120;
constexpr uint32_t BACKGROUND = 0x336699;

// A w x h picture with hard edges and soft ones: a transparent rim, a half-transparent band, and
// colours that change from texel to texel, so a texel taken from the wrong place shows.
ImagePtr makePicture(int w, int h, bool opaque) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img->rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 240 / w);
            p[1] = static_cast<uint8_t>(y * 240 / h);
            p[2] = static_cast<uint8_t>((x + y) % 2 ? 230 : 20);
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            p[3] = opaque ? 255 : rim ? 0 : y < h / 3 ? 128 : 255;
        }
    img->opaque = opaque;
    img->id = Image::newId();
    return img;
}

// The W x H pixels of `surface`, row by row.
std::vector<Uint32> pixelsOf(const SDL_Surface* surface) {
    std::vector<Uint32> out;
    for (int y = 0; y < H; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        out.insert(out.end(), row, row + W);
    }
    return out;
}

using Scene = std::function<void(sdl::SdlRenderContext&)>;

// The scene drawn on a fresh W x H surface; `own` lets the engine blend into it. With `part`, the
// frame is first drawn white, then the scene only in that part. `written`: the pixels the scene's
// frame wrote in plain writes (the clear, opaque fills and copies).
std::vector<Uint32> drawn(const Scene& scene, bool own, const Rectangle* part = nullptr, size_t* written = nullptr) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<Uint32> out;
    {
        sdl::SdlRenderContext ctx(renderer, surface->format->format);
        if (own) ctx.setSoftwareTarget(surface);
        if (part) {
            ctx.beginFrame(0xffffff);  // what the part is drawn over
            ctx.endFrame();
        }
        const size_t before = ctx.drawnPixels();
        ctx.beginFrame(BACKGROUND, part);
        scene(ctx);
        ctx.endFrame();
        if (written) *written = ctx.drawnPixels() - before;
        SDL_RenderFlush(renderer);
        out = pixelsOf(surface);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

int channelDifference(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return most;
}

struct Case {
    std::string name;
    Scene scene;
    bool turned = false;  // has turned or mirrored copies, sampled at the nearest texel
};

std::vector<Case> cases() {
    const ImagePtr soft = makePicture(24, 16, false), solid = makePicture(24, 16, true);
    const ImagePtr large = makePicture(60, 40, false);
    const Rectangle whole{0, 0, 24, 16};
    auto at = [](double x, double y, double sx, double sy, double deg) {
        return Matrix::fromTransform(x, y, sx, sy, deg);
    };
    return {
        {"ScaledUp", [=](auto& c) { c.drawImage(soft, whole, at(10.3, 12.6, 2.5, 3, 0), 1); }},
        {"ScaledDownAtHalfAlpha",
         [=](auto& c) {
             c.drawImage(large, {0, 0, 60, 40}, at(30, 40, 0.6, 0.7, 0), 0.5);
         }},
        {"OpaqueScaled", [=](auto& c) { c.drawImage(solid, whole, at(5, 5, 1.7, 2.2, 0), 1); }},
        {"Turned", [=](auto& c) { c.drawImage(soft, whole, at(70, 20, 2, 2, 30), 1); }, true},
        {"MirroredAcross", [=](auto& c) { c.drawImage(soft, whole, at(100.4, 10, -2, 2, 0), 1); }, true},
        {"MirroredUpsideDown", [=](auto& c) { c.drawImage(solid, whole, at(20, 110, 3, -2, 0), 1); }, true},
        {"UpsideDownAtItsOwnSize",
         [=](auto& c) {
             c.drawImage(large, {0, 0, 60, 40}, at(30.6, 90.2, 1, -1, 0), 1);
             c.drawImage(soft, whole, at(100, 60, 1, -1, 0), 0.5);
         },
         true},
        {"TurnedFadedAndOverTheEdge", [=](auto& c) { c.drawImage(soft, whole, at(150, 100, 3, 2, 200), 0.5); }, true},
        {"ScaledAndTurned",
         [=](auto& c) {
             c.drawImage(soft, whole, at(35, 25, 3, 3, 0), 1);
             c.drawImage(solid, whole, at(60, 30, 2, 2, 45), 1);
         },
         true},
        {"PolygonsOverPictures",
         [=](auto& c) {
             c.drawImage(solid, whole, at(0, 0, W / 24.0, H / 16.0, 0), 1);
             std::vector<Point> octagon;
             for (int k = 0; k < 8; ++k)
                 octagon.push_back({80 + 30 * std::cos(k * M_PI / 4), 60 + 30 * std::sin(k * M_PI / 4)});
             c.fillConvex(octagon, 0xff8800, 0.6);
             c.fillConvex({{10.2, 100.7}, {60.5, 80.1}, {40.3, 118.9}}, 0x00ff00, 1);
         }},
        {"OpaqueFillsUnderAndOverPictures",
         [=](auto& c) {
             auto rect = [&](double x, double y, double w, double h, uint32_t rgb, double alpha) {
                 c.fillConvex({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, rgb, alpha);
             };
             rect(0, 0, 160, 90, 0x88ccff, 1);                   // a sky, mostly under the pictures
             rect(100, 20, 40, 90, 0xffee00, 1);                 // a fill over it, partly under them too
             c.drawImage(solid, whole, at(0, 0, 2.5, 3, 0), 1);  // a band from the left
             c.drawImage(solid, whole, at(60, 0, 2, 2, 0), 1);   // the top of the rest, not a band
             rect(50, 60, 30, 40, 0x00aa00, 1);
             rect(70, 30, 20, 50, 0xaa0000, 0.5);
             c.drawImage(soft, whole, at(90, 50, 2, 2, 0), 1);
         }},
        {"OpaquePicturesOverOpaquePictures",
         [=](auto& c) {
             c.drawImage(solid, whole, at(-6, 70, 1, 1, 0), 1);  // over the edge, under the next
             c.drawImage(solid, whole, at(4, 74, 1, 1, 0), 1);
             c.drawImage(large, {0, 0, 60, 40}, at(30, 20, 1, -1, 0), 1);  // upside down, soft
             c.drawImage(solid, whole, at(50, 10, 1, -1, 0), 1);           // upside down, opaque
             c.drawImage(solid, whole, at(60, 0, 1, 1, 0), 1);
         },
         true},
        {"BackgroundInBandsThenAPictureOnTop",
         [=](auto& c) {
             // Opaque pictures over the left and the right of the frame, and a gap between.
             c.drawImage(solid, whole, at(-10, -5, 3.5, 9, 0), 1);
             c.drawImage(solid, whole, at(110, -5, 3.5, 9, 0), 1);
             c.drawImage(soft, whole, at(60, 40, 3, 3, 0), 1);
         }},
    };
}

class BlitTest : public ::testing::TestWithParam<size_t> {};

// Pixels further apart than rounding explains, out of the pixels the reference changed. A turned
// copy takes the texel nearest each pixel's centre, and where a centre lies near a texel's edge the
// two may round to neighbours: there a pixel is alike when it matches the reference there or one
// pixel over.
void expectAlike(const std::vector<Uint32>& reference, const std::vector<Uint32>& own, bool turned) {
    const int reach = turned ? 1 : 0;
    const Uint32 background = 0xff000000u | BACKGROUND;
    int painted = 0, apart = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(y) * W + x;
            painted += channelDifference(reference[i], background) > 0;
            bool alike = false;
            for (int dy = -reach; dy <= reach && !alike; ++dy)
                for (int dx = -reach; dx <= reach && !alike; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
                    alike = channelDifference(reference[static_cast<size_t>(ny) * W + nx], own[i]) <= 48;
                }
            apart += !alike;
        }
    ASSERT_GT(painted, 200);  // the scene draws something to compare
    EXPECT_LE(apart, painted / 500) << apart << " of " << painted << " pixels apart";
}

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// `cut` equals `whole` inside `r` and is `outside` elsewhere, pixel for pixel.
void expectCut(const std::vector<Uint32>& whole, const std::vector<Uint32>& cut, const SDL_Rect& r, Uint32 outside) {
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(y) * W + x;
            differing += cut[i] != (inside(r, x, y) ? whole[i] : outside);
        }
    EXPECT_EQ(differing, 0);
}

TEST_P(BlitTest, DrawsWhatSdlsSoftwareRendererDraws) {
    const Case c = cases()[GetParam()];
    expectAlike(drawn(c.scene, false), drawn(c.scene, true), c.turned);
}

TEST_P(BlitTest, AClipCutsThePictureAndMovesNothingInIt) {
    const Case c = cases()[GetParam()];
    const Scene clipped = [&](sdl::SdlRenderContext& ctx) {
        ctx.pushClip({40.5, 30, 60, 49.2});
        c.scene(ctx);
        ctx.popClip();
    };
    expectCut(drawn(c.scene, true), drawn(clipped, true), SDL_Rect{40, 30, 61, 50}, 0xff000000u | BACKGROUND);
}

TEST_P(BlitTest, APartOfTheFrameIsDrawnAsTheWholeFrameIsThere) {
    const Case c = cases()[GetParam()];
    const Rectangle part{20.5, 15, 90, 70.5};
    expectCut(drawn(c.scene, true), drawn(c.scene, true, &part), SDL_Rect{20, 15, 91, 71}, 0xffffffffu);
}

// An opaque picture waits, as the clear does, for what is drawn after it: where a later opaque one
// covers it, it is never copied; where nothing does, or something blended lies over it first, it
// is. Drawn each at once (the frame finished after every call), the pixels come out the same.
TEST(BlitCoverTest, APictureUnderAnOpaqueOneIsCopiedOnlyWhereUncovered) {
    const ImagePtr solid = makePicture(24, 16, true), soft = makePicture(24, 16, false);
    const Rectangle whole{0, 0, 24, 16};
    auto at = [](double x, double y, double sy) { return Matrix::fromTransform(x, y, 1, sy, 0); };
    struct Cover {
        std::string name;
        std::function<void(RenderContext&)> scene;
        size_t written;
    };
    const Cover covers[] = {
        // A at [10, 34) x [10, 26), then B at [20, 44) x [14, 30): every pixel written once.
        {"LaterOneCoversPartOfIt",
         [&](auto& c) {
             c.drawImage(solid, whole, at(10, 10, 1), 1);
             c.drawImage(solid, whole, at(20, 14, 1), 1);
         },
         W * H},
        {"UpsideDownUnderAndOver",
         [&](auto& c) {
             c.drawImage(solid, whole, at(10, 26, -1), 1);
             c.drawImage(solid, whole, at(20, 30, -1), 1);
         },
         W * H},
        // The blended picture at [30, 54) x [20, 36) needs what lies under it first: A whole, and
        // the clear round it. B then lands on 384 pixels already written.
        {"SomethingBlendedLiesOverItFirst",
         [&](auto& c) {
             c.drawImage(solid, whole, at(10, 10, 1), 1);
             c.drawImage(soft, whole, at(30, 20, 1), 1);
             c.drawImage(solid, whole, at(20, 14, 1), 1);
         },
         W * H + 24 * 16},
    };
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        const Scene asItComes = [&](sdl::SdlRenderContext& ctx) { cover.scene(ctx); };
        const Scene eachAtOnce = [&](sdl::SdlRenderContext& ctx) {
            struct AtOnce : RenderContext {
                sdl::SdlRenderContext& to;
                explicit AtOnce(sdl::SdlRenderContext& c) : to(c) {}
                void fillConvex(const std::vector<Point>& p, uint32_t rgb, double a) override {
                    to.fillConvex(p, rgb, a);
                    to.endFrame();
                }
                void drawImage(const ImagePtr& i, const Rectangle& d, const Matrix& m, double a) override {
                    to.drawImage(i, d, m, a);
                    to.endFrame();
                }
                void pushClip(const Rectangle& r) override { to.pushClip(r); }
                void popClip() override { to.popClip(); }
            };
            AtOnce once(ctx);
            ctx.endFrame();  // the clear
            cover.scene(once);
        };
        size_t written = 0, writtenAtOnce = 0;
        const auto pixels = drawn(asItComes, true, nullptr, &written);
        const auto reference = drawn(eachAtOnce, true, nullptr, &writtenAtOnce);
        EXPECT_EQ(written, cover.written);
        EXPECT_GT(writtenAtOnce, written);  // the covered parts cost something drawn at once
        EXPECT_TRUE(pixels == reference);
    }
}

// The window's surface can fail to come (a resize under way): the frame then goes to SDL, even
// for pictures whose textures were made for the surface before.
TEST(BlitTargetTest, APictureMadeForASurfaceIsDrawnBySdlOnceTheSurfaceIsGone) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::SdlRenderContext ctx(renderer, surface->format->format);
        const ImagePtr solid = makePicture(24, 16, true);
        ctx.setSoftwareTarget(surface);
        ctx.beginFrame(BACKGROUND);
        ctx.drawImage(solid, {0, 0, 24, 16}, Matrix{}, 1);
        ctx.endFrame();
        ctx.setSoftwareTarget(nullptr);
        ctx.beginFrame(BACKGROUND);
        for (const Matrix& m : {Matrix::fromTransform(40, 30, 1, 1, 0), Matrix::fromTransform(90, 30, 2, 2, 0),
                                Matrix::fromTransform(60, 80, 1, -1, 0), Matrix::fromTransform(120, 60, 1, 1, 30)})
            ctx.drawImage(solid, {0, 0, 24, 16}, m, 1);
        ctx.endFrame();
        SDL_RenderFlush(renderer);
        auto at = [&](int x, int y) {
            return reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
        };
        EXPECT_NE(at(45, 35), 0xff000000u | BACKGROUND);  // the upright copy, drawn by SDL
        EXPECT_EQ(at(5, 5), 0xff000000u | BACKGROUND);    // the first frame's copy, cleared by SDL
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The window's surface is asked for before each part of a frame, as it may be made again: the same
// surface handed over again keeps what the parts before left waiting (the clear, opaque pictures).
TEST(BlitTargetTest, EveryPartOfAFrameIsDrawnWhenTheSurfaceIsHandedOverBeforeEach) {
    const ImagePtr solid = makePicture(24, 16, true);
    const Scene scene = [&](sdl::SdlRenderContext& c) {
        c.drawImage(solid, {0, 0, 24, 16}, Matrix::fromTransform(20, 20, 1, 1, 0), 1);
        c.drawImage(solid, {0, 0, 24, 16}, Matrix::fromTransform(100, 70, 1, 1, 0), 1);
    };
    const std::vector<Uint32> whole = drawn(scene, true);
    const SDL_Rect parts[] = {{10, 10, 50, 40}, {90, 60, 50, 40}};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::SdlRenderContext ctx(renderer, surface->format->format);
        ctx.setSoftwareTarget(surface);
        ctx.beginFrame(0xffffff);
        ctx.endFrame();
        for (const SDL_Rect& p : parts) {
            ctx.setSoftwareTarget(surface);
            const Rectangle part{double(p.x), double(p.y), double(p.w), double(p.h)};
            ctx.beginFrame(BACKGROUND, &part);
            scene(ctx);
        }
        ctx.endFrame();
        int differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Uint32 at =
                    reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
                const bool in = inside(parts[0], x, y) || inside(parts[1], x, y);
                differing += at != (in ? whole[static_cast<size_t>(y) * W + x] : 0xffffffffu);
            }
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BlitTest, ::testing::Range<size_t>(0, 13),
                         [](const auto& info) { return cases()[info.param].name; });

}  // namespace

// A picture made ahead of its screen gets its texture between frames, within the time given (one
// at least, so the list always moves): the frame that first shows it then only copies it, and
// draws what a texture made in the frame would draw. A picture gone before its turn is passed
// over; one made ahead and not drawn for a while is let go.
TEST(BlitTargetTest, PicturesMadeAheadGetTheirTexturesBetweenFrames) {
    takeMadeRasters();  // what was made before this test
    auto first = SvgArt::placeholder(20), second = SvgArt::placeholder(30), gone = SvgArt::placeholder(40),
         unshown = SvgArt::placeholder(50);
    const ImagePtr a = first->raster(1), b = second->raster(1);
    gone->raster(1);
    gone.reset();  // and its raster with it
    unshown->raster(1);
    const Scene scene = [&](sdl::SdlRenderContext& c) {
        c.drawImage(a, {0, 0, double(a->width), double(a->height)}, Matrix::fromTransform(10, 10, 1, 1, 0), 1);
        c.drawImage(b, {0, 0, double(b->width), double(b->height)}, Matrix::fromTransform(60, 40, 1, 1, 0), 1);
    };
    const std::vector<Uint32> reference = drawn(scene, true);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::SdlRenderContext ctx(renderer, surface->format->format);
        ctx.setSoftwareTarget(surface);
        ctx.makeTexturesAhead(0, 0);
        EXPECT_EQ(ctx.cachedTextures(), 1u);  // no time given: one
        ctx.makeTexturesAhead(1000, 0);
        EXPECT_EQ(ctx.cachedTextures(), 3u);  // the rest, but the one gone
        ctx.makeTexturesAhead(1000, 0);
        EXPECT_EQ(ctx.cachedTextures(), 3u);  // nothing made since
        ctx.beginFrame(BACKGROUND);
        scene(ctx);
        ctx.endFrame();
        EXPECT_EQ(ctx.cachedTextures(), 3u);  // the frame made none
        EXPECT_TRUE(pixelsOf(surface) == reference);
        ctx.makeTexturesAhead(1000, sdl::SdlRenderContext::AHEAD_KEPT_MS);
        EXPECT_EQ(ctx.cachedTextures(), 3u);  // not yet
        ctx.makeTexturesAhead(1000, sdl::SdlRenderContext::AHEAD_KEPT_MS + 1);
        EXPECT_EQ(ctx.cachedTextures(), 2u);  // the one never drawn let go, those drawn kept
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A large picture is converted a band of rows at a time between frames; one shown before the last
// band is finished by the frame that shows it, and either way draws as one made in that frame.
TEST(BlitTargetTest, ALargePictureMadeAheadIsConvertedBandByBand) {
    // A disc, so each row has its own opaque run and soft ends.
    const std::string file = ::testing::TempDir() + "blit-disc.svg";
    {
        std::ofstream out(file);
        out << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 300'>"
               "<circle cx='150' cy='150' r='140' fill='#2080ff'/></svg>";
    }
    takeMadeRasters();
    auto early = SvgArt::load(file), late = SvgArt::load(file);  // two bands each
    const ImagePtr shownEarly = early->raster(1), shownLate = late->raster(1);
    ASSERT_EQ(shownEarly->height, 300);
    // Its lower part on show, where the second band lies.
    auto scene = [](const ImagePtr& image) -> Scene {
        return [image](sdl::SdlRenderContext& c) {
            c.drawImage(image, {0, 0, 300, 300}, Matrix::fromTransform(-70, -180, 1, 1, 0), 1);
        };
    };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::SdlRenderContext ctx(renderer, surface->format->format);
        ctx.setSoftwareTarget(surface);
        ctx.makeTexturesAhead(0);
        EXPECT_EQ(ctx.cachedTextures(), 0u);  // its first band
        ctx.makeTexturesAhead(0);
        EXPECT_EQ(ctx.cachedTextures(), 1u);  // its last
        ctx.makeTexturesAhead(0);
        EXPECT_EQ(ctx.cachedTextures(), 1u);  // the other's first band
        for (const ImagePtr& image : {shownEarly, shownLate}) {
            ctx.beginFrame(BACKGROUND);
            scene(image)(ctx);
            ctx.endFrame();
            EXPECT_TRUE(pixelsOf(surface) == drawn(scene(image), true));
        }
        EXPECT_EQ(ctx.cachedTextures(), 2u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
