/*
 * Checks Timer on the Runtime's virtual clock: where ticks fall, what stop, start, reset and
 * setDelay do to the count and the schedule, and which timer goes first when several are due. Most
 * tests attach a TickLog or a counter, start the timer, move the clock and compare. Others end the
 * timer from its own handler, destroy it early, or let it outlive its runtime.
 */
#include <engine/Runtime.h>
#include <engine/Scheduler.h>
#include <engine/Timer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Moves the virtual clock to the absolute time `t`.
void advanceTo(Runtime& rt, int64_t t) { rt.advance(t - rt.now()); }

// Records the clock time of every tick and completion of a timer.
struct TickLog {
    std::vector<int64_t> ticks;
    std::vector<int64_t> completes;
    Connections connections;
    // Both handlers capture this, so a log must stay where it was built. Tests declare it after
    // its timer, so it is destroyed first.
    explicit TickLog(Timer& t) {
        connections += t.addEventListener(TimerEvent::TIMER, [this](Event&) { ticks.push_back(getTimer()); });
        connections +=
            t.addEventListener(TimerEvent::TIMER_COMPLETE, [this](Event&) { completes.push_back(getTimer()); });
    }
};
}  // namespace

TEST(Timer, TicksFallOnTheStartPlusMultiplesOfTheDelayAndCompleteAfterTheLast) {
    Runtime rt;
    // Starting at 5 rather than 0 shows that ticks are counted from the start of the timer, not
    // from zero on the clock.
    advanceTo(rt, 5);
    // Each tick rounds its own multiple up: 33.4, 66.8 and 100.2 become 34, 67 and 101. Adding up
    // a rounded delay of 34 would drift to 102.
    Timer t(33.4, 3);
    TickLog log(t);
    t.start();
    rt.advance(1000);
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{5 + 34, 5 + 67, 5 + 101}));  // ceil(33.4 k)
    EXPECT_EQ(log.completes, (std::vector<int64_t>{5 + 101}));
    EXPECT_EQ(t.currentCount(), 3);
    EXPECT_FALSE(t.running());
}

TEST(Timer, RestartAfterStopWaitsTheFullDelayAndKeepsTheCount) {
    Runtime rt;
    Timer t(100);
    TickLog log(t);
    t.start();
    advanceTo(rt, 100);
    advanceTo(rt, 160);
    t.stop();
    // Passes 200 and 300, where ticks would have come had the timer not been stopped.
    advanceTo(rt, 300);
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{100}));
    t.start();  // at 300: the next tick is a whole delay away, not at 360 or 400 on the old grid
    advanceTo(rt, 399);
    EXPECT_EQ(log.ticks.size(), 1u);
    advanceTo(rt, 400);
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{100, 400}));
    // The count runs on across stop and start, unlike a timer that has completed, which starts
    // again from zero.
    EXPECT_EQ(t.currentCount(), 2);
}

TEST(Timer, OneShotCanBeStartedAgainAfterItFiredAndCountsFromZero) {
    Runtime rt;
    Timer t(50, 1);
    TickLog log(t);
    t.start();
    advanceTo(rt, 80);
    EXPECT_EQ(t.currentCount(), 1);
    EXPECT_FALSE(t.running());
    // Started at 80, so the second tick is due at 80 + 50 = 130.
    t.start();
    EXPECT_TRUE(t.running());
    EXPECT_EQ(t.currentCount(), 0);
    advanceTo(rt, 500);
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{50, 130}));
    EXPECT_EQ(log.completes, (std::vector<int64_t>{50, 130}));
}

TEST(Timer, StartOnARunningTimerChangesNothing) {
    Runtime rt;
    Timer t(100, 2);
    TickLog log(t);
    t.start();
    advanceTo(rt, 60);
    // A restart here would move the first tick to 160; the log below keeps 100 and 200.
    t.start();
    advanceTo(rt, 150);
    t.start();
    advanceTo(rt, 500);
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{100, 200}));
    EXPECT_EQ(log.completes, (std::vector<int64_t>{200}));
}

TEST(Timer, DelayOfZeroOrLessIsOneFrame) {
    for (double d : {0.0, -5.0}) {
        Runtime rt;
        Timer t(d, 2);
        // The delay is replaced already at construction, so delay() reports the frame length and
        // not the value passed in.
        EXPECT_EQ(t.delay(), 17.0) << d;
        TickLog log(t);
        t.start();
        rt.advance(200);
        EXPECT_EQ(log.ticks, (std::vector<int64_t>{17, 34})) << d;
    }
}

TEST(Timer, SetDelayOnARunningTimerCountsTheNewDelayFromNow) {
    Runtime rt;
    Timer t(100);
    TickLog log(t);
    t.start();
    advanceTo(rt, 30);
    // The 30 ms already waited are given up: the ticks are 30 + 50 = 80, then 130 and 180.
    t.setDelay(50);
    advanceTo(rt, 200);
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{80, 130, 180}));
}

TEST(Timer, DueAtTheSameTimeFireInTheOrderTheTimersWereMade) {
    Runtime rt;
    std::vector<std::string> log;
    // The order of declaration matters, as it decides who goes first among timers due at the same
    // time.
    Timer a(100), b(50), c(100);
    Connections cs;
    for (auto [t, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{&c, "c"}})
        cs += t->addEventListener(TimerEvent::TIMER, [&log, name = std::string(name)](Event&) {
            log.push_back(name + "@" + std::to_string(getTimer()));
        });
    // Started in the other order; b's tick at 100 is scheduled at 50, after the others'.
    c.start();
    b.start();
    a.start();
    advanceTo(rt, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"b@50", "a@100", "b@100", "c@100"}));
}

// What a handler does to its own timer, and whether the timer must still exist afterwards.
struct OwnHandlerCase {
    const char* name;
    int action;  // 0 stop, 1 reset, 2 drop the last shared_ptr, 3 destroy the object it is a member of
};
void PrintTo(const OwnHandlerCase& c, std::ostream* os) { *os << c.name; }  // not its padding bytes

class TimerOwnHandler : public ::testing::TestWithParam<OwnHandlerCase> {};

TEST_P(TimerOwnHandler, EndsTheTimerWithNoFurtherTickOrCompletion) {
    struct Owner {
        Timer timer{40, 1};  // one-shot: a completion would follow this very tick
    };
    Runtime rt;
    // Both timers are made in each case, but just the one chosen by the action is started.
    auto owner = std::make_unique<Owner>();
    auto shared = std::make_shared<Timer>(40, 1);
    const int action = GetParam().action;
    // After actions 2 and 3 this pointer dangles, so nothing may use it once the handler has run,
    // except in the cases that keep the timer alive.
    Timer* timer = action == 3 ? &owner->timer : shared.get();
    int ticks = 0, completes = 0;
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
        ++ticks;
        if (action == 0) timer->stop();
        if (action == 1) timer->reset();
        // Drops the last reference while the timer is still sending this event, so the timer has
        // to cope with its own end before it gets to the completion.
        if (action == 2) shared.reset();
        if (action == 3) owner.reset();
    });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    timer->start();
    rt.advance(500);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(completes, 0);
    // Read for the reset case, where the timer still exists and its count must be back at zero.
    if (action == 1) {
        EXPECT_EQ(timer->currentCount(), 0);
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Actions, TimerOwnHandler,
                         ::testing::Values(OwnHandlerCase{"stop", 0}, OwnHandlerCase{"reset", 1},
                                           OwnHandlerCase{"dropLastRef", 2}, OwnHandlerCase{"destroyOwner", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, RepeatingTimerStoppedFromItsHandlerTicksNoMore) {
    Runtime rt;
    Timer t(20);
    int ticks = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) {
        if (++ticks == 3) t.stop();
    });
    t.start();
    rt.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(t.running());
}

TEST(Timer, OneShotRestartedFromItsOwnHandlerRunsAgainAfterAFullDelay) {
    Runtime rt;
    Timer t(30, 1);
    std::vector<int64_t> ticks;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) {
        ticks.push_back(getTimer());
        // The start comes within the last tick, before a completion would follow. Each run waits
        // 30 ms from there, and the third tick ends the chain.
        if (ticks.size() < 3) t.start();
    });
    t.start();
    rt.advance(500);
    EXPECT_EQ(ticks, (std::vector<int64_t>{30, 60, 90}));
}

TEST(Timer, DestroyedTimerNeverFires) {
    Runtime rt;
    int ticks = 0;
    {
        auto t = std::make_unique<Timer>(50);
        t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
        t->start();
        // Leaves the timer at 20 of its 50 ms, so a tick is still queued when the block destroys
        // it.
        rt.advance(20);
    }
    rt.advance(500);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(rt.scheduler().size(), 0u);
}

TEST(Timer, OutlivingItsRuntimeIsHarmless) {
    // Made with no Runtime alive; it is started under the first one and destroyed under the
    // second.
    auto t = std::make_unique<Timer>(50);
    {
        Runtime rt;
        t->start();
    }
    Runtime next;
    int calls = 0;
    auto id = next.scheduler().schedule(100, [&] { ++calls; });  // the same id the old timer had
    t.reset();                                                   // must not cancel it
    EXPECT_TRUE(next.scheduler().pending(id));
    next.advance(200);
    EXPECT_EQ(calls, 1);
}

TEST(Timer, LateLoopSkipsMissedTicksInsteadOfFiringABurst) {
    Runtime rt;
    Timer t(20);
    TickLog log(t);
    t.start();
    // The clock jumps in one turn, where advance would stop at each due time. The ticks due from
    // 20 to 500, twenty-five of them, become a single one at 505.
    rt.runTurn(505);  // the loop stalled for half a second
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{505}));
    rt.advance(40);  // back on the grid of the start: 520, 540
    EXPECT_EQ(log.ticks, (std::vector<int64_t>{505, 520, 540}));
}
