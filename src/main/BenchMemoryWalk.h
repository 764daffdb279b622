#pragma once
// Benchmark tooling for the window's memory benchmark (ZORVIK_BENCH_PLAYER=memory:<passes>): a
// scripted player that, on a fresh save, plays every game with a card in the selection's order,
// `passes` times over. Each round is entered the way a player enters it (the start screen, the
// game's card, the loading screen, the help overlay on a first play), played by the game's scripted
// player (the one its scenario test plays with) for a few seconds, then left through the pause menu to the start
// screen, which disposes of it. Back on the start screen after each pass it says "bench: pass <n> rasters <MiB>" (the
// art's rasters it keeps) and stands still a while, so that the benchmark reads the program's memory there; "bench:
// walk over" after the last.
#include <engine/Runtime.h>

namespace zorvik {

void startMemoryWalk(engine::Runtime& runtime, int passes);

}  // namespace zorvik
