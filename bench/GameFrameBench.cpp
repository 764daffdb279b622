// What a player feels: each game's frame at its busiest (a round played by the game's scripted
// player, as its scenario test plays it, through its time-up, the extra-time offer and the end
// screen), the hub's screens, and memory over a long session of every game played again and again.
#include "RoundBench.h"

#include <engine/Art.h>
#include <engine/Sound.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace zorvik::bench {
namespace {

// The games with a card and a real round; a game joins the benchmarks with its row here.
struct GameRow {
    const char* name;
    int code;
};
constexpr GameRow GAMES[] = {
    {"game_1", 10001},  {"game_2", 10002},  {"game_3", 10003},  {"game_4", 10004},  {"game_5", 10005},
    {"game_6", 10006},  {"game_7", 10007},  {"game_8", 10008},  {"game_9", 10009},  {"game_10", 10010},
    {"game_11", 10011}, {"game_12", 10012}, {"game_13", 10013}, {"game_14", 10014}, {"game_15", 10015},
};

void gameFrame(benchmark::State& state, const std::string& name, int code) {
    for (auto _ : state) {
        RoundBench b;
        FrameTimes times;
        int score = 0;
        if (!b.toRound(code, 10, &times) || !b.playRound(&times, 180, 1, &score)) {
            state.SkipWithError("the round did not reach the end screen");
            return;
        }
        times.report(state, name);
        // What the scripted player scored: the round was played, not just clicked through.
        state.counters["score"] = score;
    }
}

// The start screen on a first start, from the program's first frame: the intro, left by the back
// key, and the start screen with the day's reward over it, the hearts sparkling.
void BM_HubStart(benchmark::State& state) {
    for (auto _ : state) {
        RoundBench b;
        FrameTimes times;
        if (!b.toStart(&times)) {
            state.SkipWithError("no start screen");
            return;
        }
        b.frames(&times, 300);
        times.report(state, "BM_HubFrame/start");
    }
}

// A hub screen opened from the start screen (the day's reward claimed), from the tap on its button
// through the change to four seconds of it standing; `via`, when given, is pressed first and
// the screen it opens settled (the settings, on the way to the about page).
void hubScreen(benchmark::State& state, const char* name, const char* via, const char* button, const char* expected) {
    for (auto _ : state) {
        RoundBench b;
        // The way there drawn as a player sees it (not timed): the start screen stands drawn.
        FrameTimes there;
        if (!b.toStart(&there)) {
            state.SkipWithError("no start screen");
            return;
        }
        b.frames(&there, 60);
        if (via) {
            bool pressed = false;
            b.frame(&there, [&] { pressed = b.press(via); });
            if (!pressed) {
                state.SkipWithError("the way to the screen did not open");
                return;
            }
            b.frames(&there, 60);
        }
        FrameTimes times;
        bool pressed = false;
        b.frame(&times, [&] { pressed = b.press(button); });
        if (!pressed || !b.framesUntil(
                            &times, [&] { return b.step() == expected; }, 120)) {
            state.SkipWithError("the screen did not open");
            return;
        }
        b.frames(&times, 240);
        times.report(state, std::string("BM_HubFrame/") + name);
    }
}

// The selection from the tap that opens it, then while a finger swipes it card by card to the far
// end and back.
void BM_HubSelectionSwipe(benchmark::State& state) {
    for (auto _ : state) {
        RoundBench b;
        FrameTimes times;
        if (!b.toSelectionDrawn(-1, &times)) {
            state.SkipWithError("no selection screen");
            return;
        }
        auto& rt = *b.runtime;
        for (int swipe = 0; swipe < 16; ++swipe) {
            const double by = swipe < 8 ? -320 : 320;
            b.frame(&times, [&] { rt.press(900, 400); });
            for (int i = 1; i <= 8; ++i) b.frame(&times, [&] { rt.move(900 + by * i / 8, 400); });
            b.frame(&times, [&] { rt.release(900 + by, 400); });
            b.frames(&times, 30);
        }
        times.report(state, "BM_HubFrame/selection_swipe");
    }
}

// The end screen from its first frame: the score counting up, the stars coming.
void BM_HubEndCountUp(benchmark::State& state) {
    for (auto _ : state) {
        RoundBench b;
        if (!b.toRound(GAMES[0].code) || !b.playRound(nullptr, 0)) {
            state.SkipWithError("no end screen");
            return;
        }
        FrameTimes times;
        b.frames(&times, 240);
        times.report(state, "BM_HubFrame/end_countup");
    }
}

// Every game's round played twenty times over in one process and one boot, going from each end
// screen back to the selection and into the next game as a player would: resident memory after
// the first pass, the second and the last, as it stands and after the allocator has handed its
// free pages back (what the program still holds). Drawn every tenth frame, so art is rasterised
// and textured as a player would see it.
// ZORVIK_MEMORY_PASSES=n plays n passes instead (at least 2), for tracing under a heap profiler.
// boot_MB: held on the intro before any game, what the program and its libraries cost
// anyway; boot_anon_MB, anon_/file_pass1_MB split that and the first pass's held memory into heap and mapped files.
void BM_MemoryTwentyPasses(benchmark::State& state) {
    constexpr int PASSES = 20;
    const char* env = std::getenv("ZORVIK_MEMORY_PASSES");
    const int passes = env && *env ? std::clamp(std::atoi(env), 2, PASSES) : PASSES;
    for (auto _ : state) {
        double rss[PASSES + 1] = {}, held[PASSES + 1] = {};
        RoundBench b;
        b.settle();
        malloc_trim(0);
        state.counters["boot_MB"] = residentMb();
        double anon = 0, file = 0;
        residentSplitMb(anon, file);
        state.counters["boot_anon_MB"] = anon;
        for (int pass = 1; pass <= passes; ++pass) {
            for (const GameRow& g : GAMES) {
                const bool in = pass == 1 && &g == &GAMES[0] ? b.toRound(g.code) : b.nextRound(g.code);
                if (!in || !b.playRound(nullptr, 60, 10)) {
                    state.SkipWithError((std::string(g.name) + ": the round did not reach the end screen").c_str());
                    return;
                }
            }
            // What the headless sound backend records for tests is no part of the program a player
            // runs (the device keeps no record): it is cleared so that it does not count as growth.
            engine::sound::clearPlayed();
            rss[pass] = residentMb();
            malloc_trim(0);
            held[pass] = residentMb();
            if (pass == 1) residentSplitMb(anon, file);
        }
        state.counters["rss_pass1_MB"] = rss[1];
        state.counters["rss_pass20_MB"] = rss[passes];
        state.counters["held_pass1_MB"] = held[1];
        state.counters["anon_pass1_MB"] = anon;
        state.counters["file_pass1_MB"] = file;
        state.counters["held_pass2_MB"] = held[2];
        state.counters["held_pass20_MB"] = held[passes];
        state.counters["growth_2_to_20_MB"] = held[passes] - held[2];
        state.counters["rasters"] = static_cast<double>(engine::SvgArt::rasterisations());
        state.counters["rasters_kept_MB"] = static_cast<double>(engine::SvgArt::keptBytes()) / 1048576.0;
        state.counters["rasters_unused_MB"] = static_cast<double>(engine::SvgArt::unusedBytes()) / 1048576.0;
        state.counters["parsed_pictures"] = static_cast<double>(engine::SvgArt::parsedCount());
    }
}

const bool registered = [] {
    for (const GameRow& g : GAMES)
        benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + g.name).c_str(),
                                     [name = std::string("BM_GameFrame/") + g.name,
                                      code = g.code](benchmark::State& s) { gameFrame(s, name, code); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HubFrame/start", BM_HubStart)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HubFrame/selection_swipe", BM_HubSelectionSwipe)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HubFrame/end_countup", BM_HubEndCountUp)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    struct HubRow {
        const char* name;
        const char* via;
        const char* button;
        const char* step;
    };
    for (const HubRow& h :
         {HubRow{"settings", nullptr, "set", "setView"}, HubRow{"about", "set", "info", "aboutView"},
          HubRow{"achievements", nullptr, "ach", "achView"}, HubRow{"shop", nullptr, "shop", "shopView"}})
        benchmark::RegisterBenchmark((std::string("BM_HubFrame/") + h.name).c_str(),
                                     [h](benchmark::State& s) { hubScreen(s, h.name, h.via, h.button, h.step); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MemoryTwentyPasses", BM_MemoryTwentyPasses)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
}  // namespace zorvik::bench
