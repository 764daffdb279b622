// Freed heap given back to the system once what was torn down is gone: after the next frame.
#include <engine/Memory.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

double residentMb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// 48 MB of small blocks (a round's objects), and one made after them that stays (what the next
// screen made meanwhile): once the small ones are freed, the heap cannot shrink from its top.
struct SmallBlocksUnderOneThatStays {
    SmallBlocksUnderOneThatStays() {
        constexpr int BLOCKS = 48 * 1024;
        for (int i = 0; i < BLOCKS; ++i) {
            blocks.emplace_back(new char[1000]);
            std::memset(blocks.back().get(), 1, 1000);
        }
        stays = std::make_unique<char[]>(1000);
        std::memset(stays.get(), 2, 1000);
    }
    // Frees the small blocks; the resident MB just after.
    double free() {
        blocks.clear();
        blocks.shrink_to_fit();
        return residentMb();
    }
    std::vector<std::unique_ptr<char[]> > blocks;
    std::unique_ptr<char[]> stays;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNLESS_THE_HEAP_IS_GLIBCS() GTEST_SKIP() << "the sanitizer's allocator keeps its own heap"
#elif !defined(__GLIBC__)
#define SKIP_UNLESS_THE_HEAP_IS_GLIBCS() GTEST_SKIP() << "giving freed heap back is done with the GNU C library"
#else
#define SKIP_UNLESS_THE_HEAP_IS_GLIBCS() (void)0
#endif

TEST(ReleaseFreedMemory, FreedHeapUnderABlockStillInUseLeavesAtTheNextTurn) {
    SKIP_UNLESS_THE_HEAP_IS_GLIBCS();
    engine::testing::Headless h;
    SmallBlocksUnderOneThatStays round;
    const double freed = round.free();

    engine::releaseFreedMemory();
    engine::releaseFreedMemory();
    EXPECT_GT(residentMb(), freed - 8) << "given back inside the turn that freed it";
    h.runtime().advanceFrames(1);
    EXPECT_LT(residentMb(), freed - 30) << "the freed blocks stayed resident";
    EXPECT_EQ(round.stays[999], 2);
}

TEST(ReleaseFreedMemory, WhatTheNextFrameLetsGoOfGoesBackToo) {
    SKIP_UNLESS_THE_HEAP_IS_GLIBCS();
    engine::testing::Headless h;
    SmallBlocksUnderOneThatStays round;
    // The round is closed; what the drawing held of it (the textures of its pictures) goes as the
    // next frame is drawn.
    engine::releaseFreedMemory();
    double freed = 0;
    auto drawing = h.runtime().onFrame([&] {
        if (freed == 0) freed = round.free();
    });
    h.runtime().advanceFrames(2);
    ASSERT_GT(freed, 0);
    EXPECT_LT(residentMb(), freed - 30) << "what the next frame let go of stayed resident";
}

TEST(ReleaseFreedMemory, AGiveBackLeftWaitingByARuntimeThatEndedDoesNotStopTheNextRuntimes) {
    SKIP_UNLESS_THE_HEAP_IS_GLIBCS();
    {
        engine::testing::Headless first;
        engine::releaseFreedMemory();  // ends before the turn that would have given it back
    }
    engine::testing::Headless h;
    SmallBlocksUnderOneThatStays round;
    const double freed = round.free();
    engine::releaseFreedMemory();
    h.runtime().advanceFrames(1);
    EXPECT_LT(residentMb(), freed - 30) << "the freed blocks stayed resident";
}
