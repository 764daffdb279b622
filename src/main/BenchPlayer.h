#pragma once
// Benchmark tooling, started only when the window benchmark asks for it (ZORVIK_BENCH_PLAYER): a
// scripted player in the real window's loop. It reports every screen change on stderr as
// "bench: step <name>" and, given a game's code, walks from the intro into that game's first round
// and plays it with the game's scripted player (main/players), with the same input calls the window's
// mouse and touch events become ("bench: round" when the round runs, "bench: round over, score N"
// at its time-up).
#include <engine/Runtime.h>

#include <string>

namespace zorvik {

// `what`: "watch" to report the steps only, a game's code to play its round too, or "memory:<passes>"
// for the walk through every game (BenchMemoryWalk.h). Either way the frame counts of BenchCounts.h
// are reported.
void startBenchPlayer(engine::Runtime& runtime, const std::string& what);

}  // namespace zorvik
