// The scope's shorthands (a clip played to its end, a repeating call) and its pause, which a game
// view uses for everything that must stand still while the round is paused.
#include "AssetFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Runtime.h>
#include <engine/Sprite.h>
#include <engine/Time.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::test::AssetFixture;

namespace {

// Members are destroyed in reverse order: the scope goes while the runtime still exists, and the
// runtime goes before the fixture that supplied its clips. Keep that order when adding a member.
struct ScopeClips : ::testing::Test {
    AssetFixture fx;
    Runtime rt{RuntimeOptions{200, 200}};
    Scope scope;
    void SetUp() override {
        fx.square("com.t/dot.svg");
        fx.write("com.t/five.json", R"({"frames": 5, "layers": [{"keys": [{"art": "dot.svg"}]}]})");
        fx.write("com.t/stopped.json", R"({"frames": 4, "actions": {"1": "stop"}})");
        fx.write("com.t/long.json", R"({"frames": 40, "actions": {"1": "stop"}})");
    }
    MovieClipPtr onStage(const std::string& linkage) {
        auto c = fx.lib().make(linkage);
        rt.stage().addChild(c);
        return c;
    }
    // Turns a count of frames at 60 per second into milliseconds plus a half, so frames(10) asks
    // for about 167.2 ms.
    void frames(int n) { rt.advance(n * 1000.0 / 60.0 + 0.5); }
};

struct EndCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    bool remove;
};

class WhenAtEnd : public ScopeClips, public ::testing::WithParamInterface<EndCase> {};

TEST_P(WhenAtEnd, CallsBackOnceAtTheLastFrameStoppedThereAndRemovedWhenAsked) {
    auto clip = onStage("com.t.stopped");  // made stopped: whenAtEnd plays it
    // Collecting the frame at each call lets one comparison with {4} check both that the callback
    // ran once and that the clip had reached its last frame. The ten frames run after the first
    // two leave time for a wrong second call to show.
    std::vector<int> seen;
    scope.whenAtEnd(
        clip, [&] { seen.push_back(clip->currentFrame()); }, GetParam().remove);
    frames(2);
    EXPECT_TRUE(seen.empty());
    frames(10);
    EXPECT_EQ(seen, std::vector<int>{4});
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->parent() != nullptr, !GetParam().remove);
}

INSTANTIATE_TEST_SUITE_P(Scope, WhenAtEnd, ::testing::Values(EndCase{"kept", false}, EndCase{"removed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScopeClips, AClipTakenAwayBeforeItsEndEndsTheWatchWithoutTheCallback) {
    auto clip = onStage("com.t.five");
    int calls = 0;
    auto watch = scope.whenAtEnd(
        clip, [&] { ++calls; }, true);
    frames(1);
    clip->removeFromParent();
    frames(10);
    EXPECT_EQ(calls, 0);
    // A count of 0 alone could also mean a watch still waiting for a clip that is gone. The closed
    // connection shows that removal really ended it.
    EXPECT_FALSE(watch.connected());
}

TEST_F(ScopeClips, ACallbackThatClearsItsOwnScopeIsSafe) {
    auto a = onStage("com.t.five");
    int calls = 0;
    scope.whenAtEnd(a, [&] {
        ++calls;
        // The scope drops its watches while one of their callbacks is still running, so the
        // callable and what it captures must survive until it returns. The clip has five frames
        // and the test runs twelve, which leaves several turns after the clear.
        scope.clear();
    });
    frames(12);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScopeClips, PausedScopeHoldsItsClipsTimersTweensAndFollowsThenGoesOn) {
    auto clip = onStage("com.t.long");
    auto held = onStage("com.t.five");
    auto target = std::make_shared<Sprite>();
    int ticks = 0, follows = 0, ends = 0;
    scope.whenAtEnd(clip, [&] { ++ends; });
    // hold() puts a clip under the scope's pause without watching for its end, unlike whenAtEnd
    // above.
    scope.hold(held);
    auto timer = scope.every(100, [&] { ++ticks; });
    TweenOptions linear;
    linear.ease = Ease::Linear;
    scope.tween(target, 1.0, {{"x", 100}}, linear);
    scope.onFrame([&] { ++follows; });

    rt.advance(250);  // ticks at 100 and 200
    EXPECT_EQ(ticks, 2);
    // The values at the pause are taken as they are, not computed, so the checks below don't
    // depend on how frames fall within the 250 ms.
    const double xAtPause = target->x();
    const int clipAt = clip->currentFrame(), followsAtPause = follows;
    scope.pause();
    EXPECT_TRUE(scope.paused());
    EXPECT_FALSE(held->isPlaying());
    // Long enough for ten more ticks, the rest of the one-second tween and all 40 frames of the
    // clip (about 667 ms), so anything that escaped the pause would show.
    rt.advance(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_DOUBLE_EQ(target->x(), xAtPause);
    EXPECT_EQ(clip->currentFrame(), clipAt);
    EXPECT_GT(clipAt, 1);
    EXPECT_EQ(follows, followsAtPause);
    EXPECT_EQ(ends, 0);

    // A tween started while paused waits too.
    auto late = std::make_shared<Sprite>();
    scope.tween(late, 0.1, {{"y", 50}});
    rt.advance(500);
    EXPECT_EQ(late->y(), 0);

    const int64_t resumedAt = rt.now();
    scope.resume();
    EXPECT_TRUE(held->isPlaying());
    // The last tick was at 200 and the pause came at 250. A timer that kept its remainder would
    // fire 50 ms after the resume; this one stays quiet at 99 and fires by 101.
    rt.advance(99);
    EXPECT_EQ(ticks, 2) << "the timer waits a full delay again after the pause";
    rt.advance(2);
    EXPECT_EQ(ticks, 3);
    // By now 1100 ms have passed since the resume, which covers the 750 ms left of the first
    // tween, the 100 ms of the late one and the clip's remaining frames.
    rt.advance(1000);
    EXPECT_EQ(target->x(), 100);
    EXPECT_EQ(late->y(), 50);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(follows, followsAtPause);
    EXPECT_GE(rt.now() - resumedAt, 1000);
    EXPECT_TRUE(timer->running());
}

TEST_F(ScopeClips, ResumeLeavesAloneWhatWasStoppedBeforeThePause) {
    // The clip, the timer and the tween are each idle for a reason of their own before the scope
    // pauses: stopped, not started, and paused directly. Resume must therefore restart what the
    // pause itself halted, not everything the scope holds.
    auto held = onStage("com.t.five");
    held->stop();
    scope.hold(held);
    auto timer = scope.timer(50);
    auto target = std::make_shared<Sprite>();
    auto tween = scope.tween(target, 1.0, {{"x", 100}});
    tween.pause();  // paused by its owner, not by the scope
    scope.pause();
    scope.resume();
    EXPECT_FALSE(held->isPlaying());
    EXPECT_FALSE(timer->running());
    EXPECT_TRUE(tween.paused());
}

TEST(ScopeEvery, RepeatsUntilTheScopeEndsOrForItsCount) {
    Runtime rt;
    std::vector<int64_t> at, limited;
    {
        // The inner block ends the scope at 350 ms while the runtime lives on. The 500 ms that
        // follow would bring ticks at 400 and later if the repeating call outlived its scope; the
        // limited one has already used up its count at 60.
        Scope scope;
        scope.every(100, [&] { at.push_back(getTimer()); });
        scope.every(
            30, [&] { limited.push_back(getTimer()); }, 2);
        rt.advance(350);
    }
    rt.advance(500);
    EXPECT_EQ(at, (std::vector<int64_t>{100, 200, 300}));
    EXPECT_EQ(limited, (std::vector<int64_t>{30, 60}));
}

}  // namespace
