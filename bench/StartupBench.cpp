// Start-up cost: opening the asset library and drawing the first frame of a screen-sized scene of
// the base symbols offscreen. Every iteration starts cold: a new library, so every symbol file is
// read, every picture parsed and rasterised, and every texture made again.
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Snapshot.h>

#include <benchmark/benchmark.h>

namespace {

void placeScene(engine::Library& lib, engine::Stage& stage) {
    auto add = [&](const char* name, double x, double y, double scale = 1) {
        auto c = lib.make(name);
        c->setPosition(x, y);
        c->setScale(scale);
        stage.addChild(c);
        return c;
    };
    for (int i = 0; i < 10; ++i) add("com.style.egg", 64 + 128 * i, 720, 0.8);
    for (int i = 0; i < 8; ++i) add("com.style.chick", 100 + 150 * i, 110 + (i % 2) * 30);
    add("com.style.cover", 0, 0)->setAlpha(0.4);
    add("com.style.panel", 640, 400);
    for (int i = 0; i < 5; ++i) add("com.style.star", 520 + 60 * i, 280);
    for (int i = 0; i < 6; ++i) add("com.style.digits", 520 + 48 * i, 380)->gotoAndStop(i * 2 + 1);
    add("com.style.plate_green", 520, 500);
    add("com.style.plate_orange", 760, 500);
    add("com.style.plate_red_round", 920, 230);
}

void startupFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::Runtime rt(engine::RuntimeOptions{1280, 800});
        engine::Library lib(ZORVIK_ASSETS_DIR);
        placeScene(lib, rt.stage());
        engine::OffscreenCanvas canvas(1280, 800);
        canvas.draw(rt.stage(), 0x9fd8ff);
        benchmark::DoNotOptimize(canvas.image().rgba.data());
    }
    state.SetLabel("target < 150 ms");
}

// Once, as the process's first library: this one also pays the one-time font and renderer set-up
// (run it alone, with --benchmark_filter=Once, for the figure of a real start).
void BM_StartupFirstFrameOnce(benchmark::State& state) { startupFirstFrame(state); }
BENCHMARK(BM_StartupFirstFrameOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartupFirstFrame(benchmark::State& state) { startupFirstFrame(state); }
BENCHMARK(BM_StartupFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
