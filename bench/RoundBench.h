#pragma once
// The whole program booted headless the way the scenario tests boot it (their fixture, on a fresh
// save), with a player who presses at a human pace, and frames timed one by one: the work of the
// loop turn (input, timers, tweens, clips, game logic) and the software draw at 1280 x 800 apart.
// Times are the thread's CPU time, so other work on a loaded machine counts less against a frame,
// and the wall time it waited for the art thread (which draws the art queued ahead, as in the
// window program); while that thread has work, frames come a sixtieth of a second apart in wall
// time, as a window's do, so it has the time it has there.
#include <benchmark/benchmark.h>

#include "../tests/round/RoundFixture.h"
#include "game/model/xml/GameXml.h"
#include "main/players/RoundPlayer.h"

#include <engine/Art.h>
#include <engine/Render.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace zorvik::bench {

inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Resident memory of this process in MB (Linux).
inline double residentMb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

// Resident memory in MB split into anonymous pages (heap, textures) and pages of mapped files
// (library code, fonts), from /proc/self/smaps_rollup (Linux); both 0 where it cannot be read.
inline void residentSplitMb(double& anon, double& file) {
    std::ifstream in("/proc/self/smaps_rollup");
    anon = file = 0;
    std::string key;
    double rss = 0, kb = 0;
    while (in >> key) {
        if (key == "Rss:" && in >> kb) rss = kb / 1024;
        else if (key == "Anonymous:" && in >> kb) anon = kb / 1024;
    }
    file = rss > anon ? rss - anon : 0;
}

// Pictures made since start: SVG rasters, and every new image (rasters and text alike). Image ids
// are handed out one by one, so taking one tells how many were taken before it.
inline uint64_t svgRasters() { return engine::SvgArt::rasterisations(); }
inline uint64_t imagesMade() { return engine::Image::newId(); }

// The per-frame times of one stretch of play, with what each frame had to make: the spikes are
// frames that rasterise art or text inside them.
struct FrameTimes {
    // One frame at 60 frames a second: a frame that takes longer is a frame the player loses.
    static constexpr double BUDGET_MS = 1000.0 / 60;
    // Frames over this many ms are listed on stderr with what they made: the budget, or what
    // ZORVIK_BENCH_LIST_MS asks for (3, say, to see what the frames past the p99 made).
    static double listMs() {
        static const double ms = [] {
            const char* env = std::getenv("ZORVIK_BENCH_LIST_MS");
            return env && *env ? std::atof(env) : BUDGET_MS;
        }();
        return ms;
    }
    // A frame over the budget (or the listing threshold): where it was and what it made.
    struct Slow {
        size_t index;
        double work, draw;
        std::string where;
        std::vector<std::string> made;
    };
    std::vector<double> work, draw;
    std::vector<uint32_t> rasters, images;
    std::vector<Slow> slow;
    size_t keptMost = 0;  // the most raster bytes kept at a frame's end

    // Keeps the frame just added when it went over the budget.
    void noteIfSlow(std::string where, std::vector<std::string> made) {
        const size_t i = work.size() - 1;
        if (work[i] + draw[i] > std::min(BUDGET_MS, listMs()))
            slow.push_back({i, work[i], draw[i], std::move(where), std::move(made)});
    }

    void add(double w, double d, uint32_t r = 0, uint32_t i = 0) {
        work.push_back(w);
        draw.push_back(d);
        rasters.push_back(r);
        images.push_back(i);
        keptMost = std::max(keptMost, engine::SvgArt::keptBytes());
    }
    static double mean(const std::vector<double>& v) {
        return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    }
    std::vector<double> totals() const {
        std::vector<double> t(work.size());
        for (size_t i = 0; i < t.size(); ++i) t[i] = work[i] + draw[i];
        return t;
    }
    double p99() const {
        auto t = totals();
        if (t.empty()) return 0;
        std::sort(t.begin(), t.end());
        return t[std::min(t.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(t.size())))];
    }
    // mean, p99, work and draw (means) in ms, and how many frames were timed; each frame over the
    // budget on stderr, under `name`.
    void report(benchmark::State& state, const std::string& name) const {
        const auto t = totals();
        state.counters["mean_ms"] = mean(t);
        state.counters["p99_ms"] = p99();
        state.counters["work_ms"] = mean(work);
        state.counters["draw_ms"] = mean(draw);
        state.counters["max_ms"] = t.empty() ? 0 : *std::max_element(t.begin(), t.end());
        state.counters["over_16ms"] = static_cast<double>(
            std::count_if(slow.begin(), slow.end(), [](const Slow& f) { return f.work + f.draw > BUDGET_MS; }));
        state.counters["frames"] = static_cast<double>(t.size());
        for (const Slow& f : slow) {
            std::cerr << name << ": frame " << f.index + 1 << " of " << t.size() << " took " << f.work + f.draw
                      << " ms (work " << f.work << ", draw " << f.draw << ") at " << f.where << "; made "
                      << f.made.size();
            for (size_t k = 0; k < f.made.size(); ++k) std::cerr << (k ? ", " : ": ") << f.made[k];
            std::cerr << "\n";
        }
        // What the frames made, in all and in the slowest 1 % (the frames past the p99).
        std::vector<size_t> order(t.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return t[a] > t[b]; });
        const size_t slow = std::max<size_t>(1, t.size() / 100);
        double r = 0, i = 0, slowR = 0, slowI = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            r += rasters[order[k]];
            i += images[order[k]];
            if (k < slow) slowR += rasters[order[k]], slowI += images[order[k]];
        }
        state.counters["rasters"] = r;
        state.counters["images"] = i;
        state.counters["slow_rasters"] = slowR;
        state.counters["slow_images"] = slowI;
        state.counters["kept_MB"] = static_cast<double>(keptMost) / 1048576.0;
        state.SetIterationTime(mean(t) / 1e3);
    }
};

// One booted program on its own save. Made and dropped per benchmark run; what the program keeps
// in process-wide caches (the asset library, rasters) lives on between runs, as in a long session.
class RoundBench : public testing::RoundFixture {
public:
    static constexpr uint32_t BACKGROUND = 0x000000;

    RoundBench() { SetUp(); }
    ~RoundBench() override { TearDown(); }
    // The window program's art thread.
    engine::ArtWorker art;
    void TestBody() override {}
    using ShellFixture::press;
    using ShellFixture::runtime;
    using ShellFixture::settle;
    using ShellFixture::step;

    // One frame, timed: `input` (a press, say) counts as the frame's work.
    template <class Input>
    void frame(FrameTimes* times, Input&& input) {
        engine::RasterLog made;
        const auto start = std::chrono::steady_clock::now();
        const uint64_t r0 = svgRasters(), i0 = imagesMade();
        const double t0 = cpuMs() + engine::ArtWorker::waitedMs();
        input();
        runtime->advanceFrames(1);
        const double t1 = cpuMs() + engine::ArtWorker::waitedMs();
        runtime->draw(BACKGROUND);
        const double t2 = cpuMs() + engine::ArtWorker::waitedMs();
        const double spent =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine::ArtWorker::waitIdle(FrameTimes::BUDGET_MS - spent);
        // One id goes to the count itself.
        if (!times) return;
        times->add(t1 - t0, t2 - t1, static_cast<uint32_t>(svgRasters() - r0),
                   static_cast<uint32_t>(imagesMade() - i0 - 1));
        times->noteIfSlow(step() + " / " + topName(), made.take());
    }
    void frame(FrameTimes* times) {
        frame(times, [] {});
    }
    void frames(FrameTimes* times, int n) {
        for (int i = 0; i < n; ++i) frame(times);
    }

    // Frames timed until `done()` holds, at most `most` of them: a screen change or the loading
    // screen sat through as a player sits through it. True when `done()` came to hold.
    template <class Done>
    bool framesUntil(FrameTimes* times, Done&& done, int most) {
        for (int i = 0; i < most && !done(); ++i) frame(times);
        return done();
    }

    // Fresh save to the start screen (the intro left by the back key): true when it stands there.
    // With `times`, every frame from the program's first is timed: the intro as it plays, the
    // change and the start screen's first frames.
    bool toStart(FrameTimes* times = nullptr) {
        if (!times) {
            settle();
            if (step() != "animView") return false;
            backKey();
            settle();
            return step() == "startView";
        }
        frames(times, SETTLE_MS * 60 / 1000);
        if (step() != "animView") return false;
        frame(times, [&] { backKey(); });
        return framesUntil(
            times, [&] { return step() == "startView"; }, 120);
    }

    // Fresh save to the selection opened on `page` (where it opens by itself with none), every
    // frame drawn as a player sees it (timed into `times` from the tap that opens it, when given):
    // the screen stands drawn, as it does for a player, when what follows is timed. True when it
    // stands there.
    bool toSelectionDrawn(int page = -1, FrameTimes* times = nullptr) {
        FrameTimes there;  // the way there, not timed
        if (!toStart(&there)) return false;
        frames(&there, 60);
        if (page >= 0) model().choseGamePage = page;
        bool pressed = false;
        frame(times, [&] { pressed = press("next"); });
        if (!pressed || !framesUntil(
                            times, [&] { return step() == "choseGameView"; }, 120))
            return false;
        frames(times, 60);
        return selection() != nullptr;
    }

    // From the intro to a game's round, past its help overlay; true when the round runs. `clocks`:
    // extra-time clocks in the save, so the round ends with the offer. With `times`, every frame
    // from the tap on the card is timed: the loading screen, the hand-over, the round's first
    // frames under its help overlay (read for a second) and the press that closes it.
    bool toRound(int code, int clocks = 10, FrameTimes* times = nullptr) {
        const int page = GameXml::getInstance().cardIndex(code);
        if (page < 0) return false;
        if (!times) {
            enterFromCard(code, page);
            if (step() != "game" || topName() != "help") return false;
            setClocks(clocks);
            return press("continue") && step() == "game";
        }
        data().writeMissionState(code - GlobalVars::MIN_GAME_CODE, 1);
        if (!toSelectionDrawn(page)) return false;
        model().currentGameCode = code;
        // The tap on the card, then frame by frame: the heart going, the loading screen.
        auto card = selection() ? selection()->card(model().choseGamePage) : nullptr;
        bool tapped = false;
        frame(times, [&] { tapped = card && tapOn(card); });
        const int loadingFrames = static_cast<int>((BgLoad::MIN_SHOW_MS + 1000) * 60 / 1000);
        if (!tapped || !framesUntil(
                           times, [&] { return step() == "game" && topName() == "help"; }, loadingFrames))
            return false;
        frames(times, 60);
        setClocks(clocks);
        bool closed = false;
        frame(times, [&] { closed = press("continue"); });
        return closed && step() == "game";
    }

    // From the end screen back to the selection and into the next round of `code`, the way a
    // player goes on: back, the game's card, a heart (topped up, so a long session never runs out),
    // the loading screen; past the help overlay when it is the game's first play.
    bool nextRound(int code) {
        const int page = GameXml::getInstance().cardIndex(code);
        if (page < 0 || step() != "endView") return false;
        model().choseGamePage = page;
        data().writeMissionState(code - GlobalVars::MIN_GAME_CODE, 1);  // the game open
        data().writeCanPlayCount(5);
        auto fail = [&](const char* what) {
            std::cerr << "round bench: " << what << " at " << step() << " / " << topName() << "\n";
            return false;
        };
        if (!press("back")) return fail("no way back");
        settle();
        if (step() != "choseGameView") return fail("no selection");
        swipeTo(page);
        model().currentGameCode = code;
        if (!press("next")) return fail("the card did not take the tap");
        advance(BgLoad::MIN_SHOW_MS + 1000);
        if (step() != "game") return fail("no round");
        if (topName() == "help" && !press("continue")) return fail("the help stayed");
        return step() == "game";
    }

    // Plays the round with the game's scripted player (the one its scenario test plays with: it
    // looks at the board at a human pace and presses, holds and lets go of buttons and the board)
    // until the time-up; then the time-up overlay, the extra-time offer refused, the end screen
    // counting up for `endFrames`. Every frame timed into `times` (and drawn only every
    // `drawEvery`th when not timing); the player's looks are not timed, the input they give is, as
    // the frame's work. Gives false when the round did not reach the end screen. `score`: the
    // round's score at its time-up.
    bool playRound(FrameTimes* times, int endFrames = 180, int drawEvery = 1, int* score = nullptr) {
        int n = 0;
        auto step1 = [&](auto&& input) {
            if (++n % drawEvery == 0 || times) {
                frame(times, input);
            } else {
                input();
                runtime->advanceFrames(1);
            }
        };
        auto player = players::makeRoundPlayer(runtime->runtime(), model().currentGameCode);
        if (!player) {
            std::cerr << "round bench: no player for " << model().currentGameCode << "\n";
            return false;
        }
        // The round on its own clock (bounded: a round that never ends fails instead of hanging).
        for (int f = 0; f < 60 * 600 && !timeUp() && step() == "game"; ++f) {
            player->frame();
            step1([] {});
        }
        player->letGo();
        if (score) *score = model().gameScore;
        // The time-up overlay plays out by itself, then the offer of extra time.
        for (int f = 0; f < 1200 && timeUp(); ++f) step1([] {});
        for (int f = 0; f < 600 && step() == "game" && !runner().useClockPopUp(); ++f) step1([] {});
        for (int f = 0; f < 30 && runner().useClockPopUp(); ++f) step1([] {});  // the offer shown a while
        if (auto offer = runner().useClockPopUp()) {
            if (auto no = offer->clip()->getChildByName("btn_no")) {
                const auto b = no->getBounds(&runtime->stage());
                step1([&] { runtime->click(b.x + b.width / 2, b.y + b.height / 2); });
            }
        }
        for (int f = 0; f < 600 && step() != "endView"; ++f) step1([] {});
        if (step() != "endView") {
            std::cerr << "round bench: stuck at " << step() << " / " << topName() << "\n";
            return false;
        }
        for (int f = 0; f < endFrames; ++f) step1([] {});
        return true;
    }
};

}  // namespace zorvik::bench
