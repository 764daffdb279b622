#pragma once
// Benchmark tooling for the window benchmarks, on only with the scripted player: what the program
// tells them about its frames on stderr. "bench: first present <ns>" when the first frame reaches
// the display (CLOCK_MONOTONIC, the clock the benchmark starts the program by), and once a second
// "bench: updates <n> presents <m>": loop frames run and frames sent to the display since start.
#include <engine/Runtime.h>

namespace zorvik {

// To be called after every frame sent to the display.
void benchPresented();
void reportFrameCounts(engine::Runtime& runtime);

}  // namespace zorvik
