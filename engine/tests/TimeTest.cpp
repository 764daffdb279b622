/*
 * Pins down when delayed calls run, in what order, and how a Scope ends the work started through
 * it. Tests schedule work on a Runtime, move its virtual clock with advance, then compare recorded
 * times, order or counts. ScopedWork starts several kinds of work in one scope and EndLog collects
 * whatever runs after the end, so clearing from inside and destroying from outside are checked
 * against the same load.
 */
#include <engine/Runtime.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/Time.h>
#include <engine/TweenEngine.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// advance takes a duration, so an absolute time is turned into the distance from now; t should not
// lie in the past.
void advanceTo(Runtime& rt, int64_t t) { rt.advance(t - rt.now()); }
}  // namespace

TEST(DelayedCall, RunsOnceAtItsTimeAndTheHandleSaysSo) {
    Runtime rt;
    std::vector<int64_t> runs;
    auto call = delayedCall(120, [&] { runs.push_back(getTimer()); });
    EXPECT_TRUE(call.pending());
    advanceTo(rt, 119);
    EXPECT_TRUE(runs.empty());
    // One long step, yet the call records 120: the clock stands at the due time while a callback
    // runs, not at the end of the step.
    rt.advance(500);
    EXPECT_EQ(runs, (std::vector<int64_t>{120}));
    EXPECT_FALSE(call.pending());
}

TEST(DelayedCall, CancelledBeforeItsTimeNeverRuns) {
    Runtime rt;
    int runs = 0;
    auto call = delayedCall(100, [&] { ++runs; });
    advanceTo(rt, 50);
    call.cancel();
    EXPECT_FALSE(call.pending());
    rt.advance(500);
    EXPECT_EQ(runs, 0);
    call.cancel();  // again, after: harmless
}

TEST(DelayedCall, DroppingTheHandleDoesNotCancel) {
    Runtime rt;
    int runs = 0;
    {
        delayedCall(10, [&] { ++runs; });
    }
    rt.advance(100);
    EXPECT_EQ(runs, 1);
}

TEST(DelayedCall, CancelledByAnEarlierCallDueAtTheSameTime) {
    Runtime rt;
    std::vector<std::string> log;
    // Declared ahead of the first call so that its lambda can capture it by reference; the handle
    // is filled in before the clock moves.
    DelayedCall second;
    delayedCall(50, [&] {
        log.push_back("first");
        second.cancel();
    });
    second = delayedCall(50, [&] { log.push_back("second"); });
    rt.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(DelayedCall, RunInOrderOfDueTimeThenOfAskingMixedWithTimers) {
    Runtime rt;
    std::vector<std::string> log;
    // Builds a callback with its own copy of the label. The time is read when the callback runs,
    // so an entry looks like "b@50".
    auto note = [&](std::string s) { return [&log, s] { log.push_back(s + "@" + std::to_string(getTimer())); }; };
    delayedCall(100, note("a"));
    Timer t(100, 1);
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { log.push_back("timer@" + std::to_string(getTimer())); });
    delayedCall(50, note("b"));
    delayedCall(100, note("c"));
    t.start();  // started last, but made before c was asked for
    rt.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"b@50", "a@100", "timer@100", "c@100"}));
}

TEST(DelayedCall, DelayOfZeroOrLessWaitsOneFrame) {
    for (double ms : {0.0, -10.0}) {
        Runtime rt;
        int64_t ranAt = -1;
        delayedCall(ms, [&] { ranAt = getTimer(); });
        rt.advance(100);
        // One frame is 17 ms on this clock, for a zero and for a negative delay alike.
        EXPECT_EQ(ranAt, 17) << ms;
    }
}

TEST(DelayedCall, SelfRepeatingZeroDelayDoesNotHangTheLoop) {
    Runtime rt;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        delayedCall(0, again);
    };
    delayedCall(0, again);
    // Each round waits a frame before the next, so 170 ms has room for ten. A zero delay run at
    // once would keep this advance from returning.
    rt.advance(170);
    EXPECT_EQ(runs, 10);
}

// What ran of a scope's work once the scope had ended: must stay empty. Kept outside the work, so
// that it can be checked after the work is destroyed.
struct EndLog {
    std::vector<std::string> afterEnd;
    bool ended = false;
};

// Everything a screen would start, in one scope.
struct ScopedWork {
    // The log is held by reference and must outlive this object.
    explicit ScopedWork(EndLog& log) : log(log) {}
    EndLog& log;
    Scope scope;
    std::shared_ptr<Sprite> target = std::make_shared<Sprite>();
    std::shared_ptr<Timer> timer;

    // endFromInside runs within the first call at 100 ms and ends the scope there. Pass null to
    // leave the ending to the test.
    void start(std::function<void()> endFromInside) {
        auto note = [this](const char* what) {
            // Captures the log itself rather than this, so a callback that ran after ScopedWork
            // was destroyed could still record the fact.
            return [&log = log, what] {
                if (log.ended) log.afterEnd.push_back(what);
            };
        };
        scope.delayedCall(100, [this, endFromInside] {
            if (endFromInside) {
                endFromInside();
                log.ended = true;
            }
        });
        // Due at the same time as the call above but asked for later, so it is next in line just
        // when the scope ends.
        scope.delayedCall(100, note("sameTimeCall"));
        scope.delayedCall(300, note("laterCall"));
        scope.onFrame(note("onFrame"));
        timer = scope.timer(20);
        scope += timer->addEventListener(TimerEvent::TIMER, [note](Event&) { note("timer")(); });
        timer->start();
        TweenOptions opts;
        opts.onUpdate = note("tweenUpdate");
        opts.onComplete = note("tweenComplete");
        // Half a second long, so ending the scope at 50 or 100 ms catches the tween part way.
        scope.tween(target, 0.5, {{"x", 100}}, opts);
        scope += target->addEventListener(Event::ENTER_FRAME, [note](Event&) { note("enterFrame")(); });
    }
};

TEST(Scope, ClearedFromInsideItsOwnCallbackEndsEverythingElse) {
    Runtime rt;
    EndLog log;
    ScopedWork w(log);
    bool restRan = false;
    w.start([&] {
        w.scope.clear();
        restRan = true;  // the rest of the clearing callback still runs
    });
    rt.advance(1000);
    EXPECT_TRUE(log.ended);
    EXPECT_TRUE(restRan);
    EXPECT_EQ(log.afterEnd, std::vector<std::string>{});
    EXPECT_FALSE(w.timer->running());
    // Nothing may stay queued either, neither the call due at 300 nor the timer's next tick.
    EXPECT_EQ(rt.scheduler().size(), 0u);
    EXPECT_EQ(rt.tweens().size(), 0u);
    const double x = w.target->x();
    EXPECT_GT(x, 0);  // the tween was killed part way and left where it stood
    EXPECT_LT(x, 100);
}

TEST(Scope, ClearedFromItsOwnPerFrameCallbackRunsNothingElse) {
    Runtime rt;
    Scope scope;
    int frames = 0, others = 0;
    scope.onFrame([&] {
        if (++frames == 3) scope.clear();
    });
    // Registered second, so on the third frame its turn comes right after the clear. A pass that
    // carried on through the old callbacks would count it.
    scope.onFrame([&] {
        if (frames >= 3) ++others;
    });
    rt.advance(500);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(others, 0);
}

TEST(Scope, DestroyedEndsEverything) {
    Runtime rt;
    EndLog log;
    auto w = std::make_unique<ScopedWork>(log);
    w->start(nullptr);
    rt.advance(50);
    // Set before the reset, so that anything run by the destruction itself is caught as well.
    log.ended = true;
    // These references keep the target and timer alive past their owner, to show that the scope
    // stopped them and not their own destruction.
    auto target = w->target;
    auto timer = w->timer;
    w.reset();
    rt.advance(1000);
    EXPECT_EQ(log.afterEnd, std::vector<std::string>{});
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(rt.scheduler().size(), 0u);
    EXPECT_EQ(rt.tweens().size(), 0u);
    EXPECT_LT(target->x(), 100);
}

TEST(Scope, DestroyingTheOwnerFromInsideAScopedCallbackIsSafe) {
    struct View {
        Scope scope;
        int ran = 0;
    };
    Runtime rt;
    auto view = std::make_unique<View>();
    int later = 0;
    // The callback destroys the scope that holds it while it is still running. The call and the
    // timer due at the same 50 ms must then be dropped.
    view->scope.delayedCall(50, [&] { view.reset(); });
    view->scope.delayedCall(50, [&] { ++later; });
    auto t = view->scope.timer(50, 1);
    t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++later; });
    t->start();
    rt.advance(200);
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(later, 0);
}
