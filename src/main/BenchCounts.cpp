/*
 * Counts the frames sent to the display in one file-wide counter, which benchPresented raises and
 * the hook set by reportFrameCounts prints beside the runtime's own frame count.
 */
#include "main/BenchCounts.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace zorvik {
namespace {
uint64_t presents = 0;
constexpr uint64_t REPORT_EVERY = 60;  // loop frames: once a second
}  // namespace

void benchPresented() {
    // The test sees the count before the increment, so the first call alone reads the clock.
    if (presents++ == 0) {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::fprintf(stderr, "bench: first present %lld\n",
                     static_cast<long long>(t.tv_sec) * 1000000000LL + static_cast<long long>(t.tv_nsec));
    }
}

void reportFrameCounts(engine::Runtime& runtime) {
    runtime.onFrame([&runtime] {
        const uint64_t n = runtime.frameCount();
        if (n % REPORT_EVERY == 0)
            std::fprintf(stderr, "bench: updates %llu presents %llu\n", static_cast<unsigned long long>(n),
                         static_cast<unsigned long long>(presents));
    });
}

}  // namespace zorvik
