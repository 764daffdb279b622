// The helper clips that send their holder back to frame 1, on small fixture clips.
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <fstream>

#include "../shell/TempDir.h"
#include "game/ui/ParentResetMc.h"

namespace zorvik {
namespace {

class ParentReset : public ::testing::Test {
protected:
    void SetUp() override {
        write("com.mc/parentResetMc.json", R"({"frames": 6})");
        write("com.mc/parentResetStopMc.json", R"({"frames": 3})");
        // Ten frames; the loop point sits on its own layer from frame 1.
        write("com.t/looping.json",
              R"({"frames": 10, "layers": [{"keys": [{"symbol": "com.mc.parentResetMc", "name": "reset"}]}]})");
        // Ten frames; the rest point comes in at frame 4 (its own frame 3 falls on frame 6).
        write("com.t/resting.json",
              R"({"frames": 10, "layers": [{"keys": [{"frame": 4, "symbol": "com.mc.parentResetStopMc"}]}]})");
        bindParentResetClips(lib);
    }
    void write(const std::string& rel, const std::string& text) {
        auto p = dir.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    testing::TempDir dir;
    engine::Library lib{dir.path()};
    engine::testing::Headless h;
};

TEST_F(ParentReset, TheLoopPointSendsItsHolderBackToPlayFromFrameOne) {
    auto holder = lib.make("com.t.looping");
    h.stage().addChild(holder);
    ASSERT_NE(holder->child<ParentResetMc>("reset"), nullptr);
    int highest = 0;
    for (int i = 0; i < 40; ++i) {
        h.advanceFrames(1);
        highest = std::max(highest, holder->currentFrame());
    }
    EXPECT_LT(highest, 10);  // never reaches the frames past the loop point
    EXPECT_GE(highest, 6);
    EXPECT_TRUE(holder->isPlaying());
}

TEST_F(ParentReset, TheRestPointStopsItselfAndPutsItsHolderToRestOnFrameOne) {
    auto holder = lib.make("com.t.resting");
    h.stage().addChild(holder);
    h.advanceFrames(30);
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_FALSE(holder->isPlaying());
}

TEST_F(ParentReset, WithoutAHolderTheyJustPlay) {
    auto loose = lib.make(ParentResetMc::LINKAGE);
    auto stopper = lib.make(ParentResetStopMc::LINKAGE);
    ASSERT_NE(std::dynamic_pointer_cast<ParentResetMc>(loose), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<ParentResetStopMc>(stopper), nullptr);
    h.stage().addChild(loose);
    h.stage().addChild(stopper);
    h.advanceFrames(8);
    EXPECT_TRUE(loose->isPlaying());
    EXPECT_EQ(stopper->currentFrame(), 3);
    EXPECT_FALSE(stopper->isPlaying());
}

}  // namespace
}  // namespace zorvik
