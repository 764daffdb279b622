// Freed heap given back to the system at the next loop turn.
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

// 48 MB of small blocks (a round's objects) freed, under one made after them that stays (what the
// next screen made meanwhile): the heap cannot shrink from its top. `freedMb`: resident just after.
struct FreedUnderAStayingBlock {
    FreedUnderAStayingBlock() {
        constexpr int BLOCKS = 48 * 1024;
        std::vector<std::unique_ptr<char[]> > blocks;
        for (int i = 0; i < BLOCKS; ++i) {
            blocks.emplace_back(new char[1000]);
            std::memset(blocks.back().get(), 1, 1000);
        }
        stays = std::make_unique<char[]>(1000);
        std::memset(stays.get(), 2, 1000);
        blocks.clear();
        blocks.shrink_to_fit();
        freedMb = residentMb();
    }
    std::unique_ptr<char[]> stays;
    double freedMb = 0;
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
    FreedUnderAStayingBlock freed;

    engine::releaseFreedMemory();
    engine::releaseFreedMemory();
    EXPECT_GT(residentMb(), freed.freedMb - 8) << "given back inside the turn that freed it";
    h.runtime().advanceFrames(1);
    EXPECT_LT(residentMb(), freed.freedMb - 30) << "the freed blocks stayed resident";
    EXPECT_EQ(freed.stays[999], 2);
}

TEST(ReleaseFreedMemory, AGiveBackLeftWaitingByARuntimeThatEndedDoesNotStopTheNextRuntimes) {
    SKIP_UNLESS_THE_HEAP_IS_GLIBCS();
    {
        engine::testing::Headless first;
        engine::releaseFreedMemory();  // ends before the turn that would have given it back
    }
    engine::testing::Headless h;
    FreedUnderAStayingBlock freed;
    engine::releaseFreedMemory();
    h.runtime().advanceFrames(1);
    EXPECT_LT(residentMb(), freed.freedMb - 30) << "the freed blocks stayed resident";
}
