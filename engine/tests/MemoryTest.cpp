// Freed heap given back to the system at the next loop turn.
#include <engine/Memory.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

TEST(ReleaseFreedMemory, FreedHeapUnderABlockStillInUseLeavesAtTheNextTurn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#elif !defined(__GLIBC__)
    GTEST_SKIP() << "giving freed heap back is done with the GNU C library";
#else
    auto residentMb = [] {
        std::ifstream in("/proc/self/statm");
        long pages = 0, resident = 0;
        in >> pages >> resident;
        return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
    };
    engine::testing::Headless h;
    // 48 MB of small blocks (a round's objects), and one made after them that stays (what the next
    // screen made meanwhile): the heap cannot shrink from its top.
    constexpr int BLOCKS = 48 * 1024;
    std::vector<std::unique_ptr<char[]> > blocks;
    for (int i = 0; i < BLOCKS; ++i) {
        blocks.emplace_back(new char[1000]);
        std::memset(blocks.back().get(), 1, 1000);
    }
    auto stays = std::make_unique<char[]>(1000);
    std::memset(stays.get(), 2, 1000);
    blocks.clear();
    blocks.shrink_to_fit();
    const double freed = residentMb();

    engine::releaseFreedMemory();
    engine::releaseFreedMemory();
    EXPECT_GT(residentMb(), freed - 8) << "given back inside the turn that freed it";
    h.runtime().advanceFrames(1);
    EXPECT_LT(residentMb(), freed - 30) << "the freed blocks stayed resident";
    EXPECT_EQ(stays[999], 2);
#endif
}
