// One frame of a 300-sprite scene: the engine (frame work plus a software draw at 1280 x 800)
// beside the same drawing done with plain SDL calls, so the engine's overhead reads as a ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <engine/Art.h>
#include <engine/Snapshot.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

constexpr int W = 1280, H = 800, SPRITES = 300;
constexpr uint32_t BACKGROUND = 0x8ecae6;

// An egg with a shaded body and a highlight, as the game's art looks: a real SVG through librsvg.
const char* EGG_SVG = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-32 -40 64 80" width="64" height="80">
  <defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#fff8e1"/><stop offset="1" stop-color="#f4a261"/></radialGradient></defs>
  <path d="M0,-38 C22,-38 30,-4 30,12 C30,30 17,38 0,38 C-17,38 -30,30 -30,12 C-30,-4 -22,-38 0,-38 Z"
        fill="url(#g)" stroke="#8d5524" stroke-width="2"/>
  <ellipse cx="-10" cy="-16" rx="7" ry="11" fill="#ffffff" fill-opacity="0.7"/>
</svg>)svg";

// The scene as data, shared by both versions: where each sprite is, how it moves, turns and fades.
struct Item {
    double x, y, vx, vy, rotation, spin, alpha;
};

std::vector<Item> makeItems() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Item> items;
    for (int i = 0; i < SPRITES; ++i) {
        Item it{};
        it.x = 40 + u(rng) * (W - 80);
        it.y = 40 + u(rng) * (H - 80);
        it.vx = (u(rng) - 0.5) * 6;
        it.vy = (u(rng) - 0.5) * 6;
        it.rotation = i % 3 == 0 ? u(rng) * 360 : 0;  // a third turn
        it.spin = i % 3 == 0 ? 3 : 0;
        it.alpha = i % 4 == 0 ? 0.5 : 1.0;  // a quarter are half faded
        items.push_back(it);
    }
    return items;
}

void update(Item& it) {
    it.x += it.vx;
    it.y += it.vy;
    if (it.x < 32 || it.x > W - 32) it.vx = -it.vx;
    if (it.y < 40 || it.y > H - 40) it.vy = -it.vy;
    it.rotation = std::fmod(it.rotation + it.spin, 360);
}

std::shared_ptr<engine::SvgArt> eggArt() {
    static std::shared_ptr<engine::SvgArt> art = [] {
        auto dir = std::filesystem::temp_directory_path() / ("zorvik-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        auto file = dir / "egg.svg";
        std::ofstream(file) << EGG_SVG;
        auto a = engine::SvgArt::load(file);
        a->raster(1);  // parsed and rasterised before timing, as a game's art is after loading
        std::filesystem::remove_all(dir);
        return a;
    }();
    return art;
}

void BM_EngineFrame(benchmark::State& state) {
    using namespace engine;
    testing::Headless h(RuntimeOptions{.width = W, .height = H, .seed = 1});

    auto art = eggArt();
    auto items = makeItems();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Item& it : items) {
        auto s = std::make_shared<Sprite>();
        s->addChild(std::make_shared<ArtPicture>(std::vector<PictureRef>{{art, 0, 0}}));
        s->setPosition(it.x, it.y);
        s->setRotation(it.rotation);
        s->setAlpha(it.alpha);
        h.stage().addChild(s);
        sprites.push_back(s);
    }
    Connection move = h.runtime().onFrame([&] {
        for (size_t i = 0; i < items.size(); ++i) {
            update(items[i]);
            sprites[i]->setPosition(items[i].x, items[i].y);
            sprites[i]->setRotation(items[i].rotation);
        }
    });
    h.advanceFrames(1);
    h.draw(BACKGROUND);  // textures made before timing
    for (auto _ : state) {
        h.advanceFrames(1);
        OffscreenCanvas& c = h.draw(BACKGROUND);
        benchmark::DoNotOptimize(&c);
    }
    state.counters["sprites"] = SPRITES;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// The same frame written directly against SDL: a software renderer on a 1280 x 800 surface, one
// texture, SDL_RenderCopyF for upright sprites and SDL_RenderGeometry for turned ones.
void BM_PlainSDL(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!surface || !r) {
        state.SkipWithError("no software renderer");
        return;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    engine::ImagePtr img = eggArt()->raster(1);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img->rgba.data()), img->width,
                                                             img->height, 32, img->width * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const float tw = float(img->width), th = float(img->height);
    const int quad[6] = {0, 1, 2, 0, 2, 3};

    auto items = makeItems();
    for (auto _ : state) {
        for (Item& it : items) update(it);
        SDL_SetRenderDrawColor(r, (BACKGROUND >> 16) & 0xff, (BACKGROUND >> 8) & 0xff, BACKGROUND & 0xff, 255);
        SDL_RenderClear(r);
        for (const Item& it : items) {
            const SDL_FRect dst{float(it.x) - tw / 2, float(it.y) - th / 2, tw, th};
            SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(it.alpha * 255 + 0.5));
            if (it.rotation == 0) {
                SDL_RenderCopyF(r, tex, nullptr, &dst);
                continue;
            }
            // A turned quad as two textured triangles (in SDL's software renderer this is faster
            // than SDL_RenderCopyExF, which rotates a copy of the surface first).
            const double rad = it.rotation * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
            const SDL_Color col{255, 255, 255, static_cast<Uint8>(it.alpha * 255 + 0.5)};
            SDL_Vertex v[4];
            const float cx[4] = {-tw / 2, tw / 2, tw / 2, -tw / 2}, cy[4] = {-th / 2, -th / 2, th / 2, th / 2};
            const float u[4] = {0, 1, 1, 0}, w[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k)
                v[k] = {
                    {float(it.x + cs * cx[k] - sn * cy[k]), float(it.y + sn * cx[k] + cs * cy[k])}, col, {u[k], w[k]}};
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_RenderGeometry(r, tex, v, 4, quad, 6);
        }
        SDL_RenderPresent(r);
        benchmark::DoNotOptimize(surface->pixels);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    state.counters["sprites"] = SPRITES;
}
BENCHMARK(BM_PlainSDL)->Unit(benchmark::kMillisecond);

}  // namespace
