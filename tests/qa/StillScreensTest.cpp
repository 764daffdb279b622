// The hub's screens stand still when nobody touches them: after they have settled, the window's
// frames reach the renderer only when something on them really moves.
#include "../shell/ShellFixture.h"

#include <engine/FrameRecorder.h>

namespace zorvik::testing {
namespace {

struct NullContext : engine::RenderContext {
    void fillConvex(const std::vector<engine::Point>&, uint32_t, double) override {}
    void drawImage(const engine::ImagePtr&, const engine::Rectangle&, const engine::Matrix&, double) override {}
    void pushClip(const engine::Rectangle&) override {}
    void popClip() override {}
};

class StillScreensTest : public ShellFixture {
protected:
    // Frames drawn out of `n` once the screen stands.
    int drawnOver(int n) {
        engine::FrameRecorder recorder;
        NullContext target;
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            advance(17);
            drawn += recorder.draw(runtime->stage(), target, [] {});
        }
        return drawn;
    }
};

TEST_F(StillScreensTest, UntouchedScreensAreDrawnOnlyWhenTheirSparkleMoves) {
    settle();
    backKey();  // past the first start's intro
    settle();
    ASSERT_EQ(step(), "startView");
    advance(3000);
    // The hearts' sparkle crosses a heart in 27 of its clip's 96 frames, and one more takes it
    // away; over one whole turn of the clip nothing else is drawn again.
    const int start = drawnOver(96);
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 28 + 1) << "the start screen";
    ASSERT_TRUE(press("set"));
    settle();
    ASSERT_EQ(step(), "setView");
    advance(3000);
    EXPECT_EQ(drawnOver(60), 1) << "the settings screen";
}

}  // namespace
}  // namespace zorvik::testing
