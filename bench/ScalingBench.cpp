// How a frame grows with the display tree: 100, 1,000 and 10,000 objects of a mixed scene (still
// pictures, playing clips, tweened objects, nested containers, some hidden, some off the stage),
// the same counts all hidden or all off the stage (which should cost next to nothing), and the cost
// of starting a tween while many others run.
#include <benchmark/benchmark.h>
#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Snapshot.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>
#include <engine/testing/Headless.h>

#include <vector>

namespace {

using namespace engine;
constexpr int W = 1280, H = 800;
constexpr uint32_t BACKGROUND = 0x8ecae6;

enum class Mix { Mixed, Hidden, OffStage };

DisplayObjectPtr picture(const char* linkage = "com.style.egg") {
    auto clip = library().make(linkage);
    clip->setScale(0.3);
    return clip;
}

// One object of kind i % 10 at a place spread over the stage (or well off it).
DisplayObjectPtr makeObject(int i, Mix mix, Stage& stage) {
    DisplayObjectPtr o;
    const int kind = i % 10;
    if (kind <= 3) {
        o = picture();
    } else if (kind <= 5) {
        auto clip = library().make("com.style.digits");
        clip->setScale(0.4);
        clip->play();
        o = clip;
    } else if (kind <= 7) {
        o = picture("com.style.star");
        TweenOptions opts;
        opts.repeat = -1;
        opts.yoyo = true;
        Tween::to(o, 0.5 + (i % 7) * 0.1, {{"x", (i * 37) % W + 40.0}, {"rotation", 90.0}}, opts);
    } else {
        auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
        inner->addChild(picture());
        inner->setPosition(10, 10);
        outer->addChild(inner);
        o = outer;
    }
    const bool offStage = mix == Mix::OffStage || (mix == Mix::Mixed && i % 20 == 19);
    o->setPosition(offStage ? -400.0 - (i % 50) : (i * 37) % W, offStage ? -400.0 : (i * 53) % H);
    if (mix == Mix::Hidden || (mix == Mix::Mixed && kind == 9)) o->setVisible(false);
    stage.addChild(o);
    return o;
}

void scene(benchmark::State& state, Mix mix) {
    library().setRoot(ZORVIK_ASSETS_DIR);
    testing::Headless h(RuntimeOptions{.width = W, .height = H, .seed = 1});
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) makeObject(i, mix, h.stage());
    h.advanceFrames(1);
    h.draw(BACKGROUND);  // rasters and textures made before timing
    for (auto _ : state) {
        h.advanceFrames(1);
        benchmark::DoNotOptimize(&h.draw(BACKGROUND));
    }
    state.counters["objects"] = n;
    state.counters["us_per_object"] = benchmark::Counter(
        static_cast<double>(n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SceneMixed(benchmark::State& s) { scene(s, Mix::Mixed); }
void BM_SceneHidden(benchmark::State& s) { scene(s, Mix::Hidden); }
void BM_SceneOffStage(benchmark::State& s) { scene(s, Mix::OffStage); }
BENCHMARK(BM_SceneMixed)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneHidden)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneOffStage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Starting (and killing) one tween of one object while n tweens of other objects run: the
// take-over of its properties should look at that object's tweens only.
void BM_TweenStart(benchmark::State& state) {
    testing::Headless h(RuntimeOptions{.width = W, .height = H, .seed = 1});
    const int n = static_cast<int>(state.range(0));
    std::vector<DisplayObjectPtr> others;
    TweenOptions forever;
    forever.repeat = -1;
    for (int i = 0; i < n; ++i) {
        others.push_back(std::make_shared<Sprite>());
        Tween::to(others.back(), 1, {{"x", 100.0}}, forever);
    }
    auto target = std::make_shared<Sprite>();
    h.advanceFrames(1);
    int64_t started = 0;
    for (auto _ : state) {
        auto t = Tween::to(target, 1, {{"x", 50.0}, {"y", 20.0}});
        t.kill();
        // Ended tweens leave the engine's lists on its next frame: one now and then, untimed.
        if (++started % 1024 == 0) {
            state.PauseTiming();
            h.advanceFrames(1);
            state.ResumeTiming();
        }
    }
    state.counters["running"] = n;
}
BENCHMARK(BM_TweenStart)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
