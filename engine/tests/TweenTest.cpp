/*
 * Runs tweens on a simulated clock and checks where the sprite's properties stand and how often
 * callbacks ran. Tween calls take no runtime argument, so a test builds its Runtime first, starts
 * tweens, advances the clock and then reads the sprite. Tween durations and delays are in seconds,
 * while the clock counts milliseconds. Values at the end of a tween are mostly compared with
 * EXPECT_EQ, because the end value itself must be written; values on the way allow for rounding.
 */
#include <engine/Runtime.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>
#include <engine/TweenEngine.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Turns an absolute time into the step that advance takes: at 200, advanceTo(rt, 500) advances by
// 300. The time given must not lie before now, or the step would be negative.
void advanceTo(Runtime& rt, int64_t t) { rt.advance(t - rt.now()); }

std::shared_ptr<Sprite> sprite(double x = 0, double y = 0) {
    auto s = std::make_shared<Sprite>();
    s->setPosition(x, y);
    return s;
}

// Replaces the default easing so that values follow time in proportion: halfway from 0 to 100 is
// 50, where the default gives 75.
TweenOptions linear() {
    TweenOptions o;
    o.ease = Ease::Linear;
    return o;
}
}  // namespace

// ---- easing ----

struct EaseCase {
    Ease ease;
    const char* name;
    // Expected results at a quarter, a half and three quarters of the time. Back easings leave the
    // range 0 to 1, so negative values and values above 1 are right here.
    double at25, at50, at75;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }  // not its padding bytes

class Easing : public ::testing::TestWithParam<EaseCase> {};

// The expected numbers are worked out by hand from the formulas. QuadOut at 0.25 is 1 - 0.75^2 =
// 0.4375; BackIn at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and BackInOut at 0.25 is
// half of that.
TEST_P(Easing, ValuesAtAFewTimes) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(ease(c.ease, 0), 0);
    EXPECT_NEAR(ease(c.ease, 0.25), c.at25, 1e-9);
    EXPECT_NEAR(ease(c.ease, 0.5), c.at50, 1e-9);
    EXPECT_NEAR(ease(c.ease, 0.75), c.at75, 1e-9);
    EXPECT_NEAR(ease(c.ease, 1), 1, 1e-12);
}

// Back easings with an overshoot constant s = 1.70158: in(t) = t^2 ((s + 1) t - s).
INSTANTIATE_TEST_SUITE_P(All, Easing,
                         ::testing::Values(EaseCase{Ease::Linear, "Linear", 0.25, 0.5, 0.75},
                                           EaseCase{Ease::QuadIn, "QuadIn", 0.0625, 0.25, 0.5625},
                                           EaseCase{Ease::QuadOut, "QuadOut", 0.4375, 0.75, 0.9375},
                                           EaseCase{Ease::QuadInOut, "QuadInOut", 0.125, 0.5, 0.875},
                                           EaseCase{Ease::BackIn, "BackIn", -0.0641365625, -0.0876975, 0.1825903125},
                                           EaseCase{Ease::BackOut, "BackOut", 0.8174096875, 1.0876975, 1.0641365625},
                                           EaseCase{Ease::BackInOut, "BackInOut", -0.0438487500, 0.5, 1.0438487500}),
                         [](const auto& info) { return std::string(info.param.name); });

// Halfway, QuadOut gives 0.75 where Linear gives 0.5 and QuadIn 0.25, so 75 tells the default
// apart from those.
TEST(Tween, DefaultEasingIsQuadOut) {
    Runtime rt;
    auto s = sprite();
    Tween::to(s, 1.0, {{"x", 100}});
    advanceTo(rt, 500);  // a frame falls at 500 ms
    EXPECT_DOUBLE_EQ(s->x(), 75);
}

// ---- running to the end ----

TEST(Tween, EndsOnExactEndValuesThenRunsOnCompleteOnce) {
    Runtime rt;
    auto s = sprite(3, 0);
    std::vector<double> seenInUpdate;
    int completes = 0;
    double xAtComplete = -1;
    TweenOptions o;
    // BackOut runs past 10.1 and comes back, so the end value has to be set at the end of the
    // time, not when x first reaches it.
    o.ease = Ease::BackOut;
    o.onUpdate = [&] { seenInUpdate.push_back(s->x()); };
    o.onComplete = [&] {
        ++completes;
        // Reading x inside the callback shows that the end values are in place before onComplete
        // runs.
        xAtComplete = s->x();
    };
    auto h = Tween::to(s, 0.3, {{"x", 10.1}, {"alpha", 0.2}}, o);
    EXPECT_TRUE(h.active());
    rt.advance(1000);
    // Exact equality on purpose: computing 3 + 7.1 could miss 10.1 by a rounding error, so the
    // given end value has to be stored as it is.
    EXPECT_EQ(s->x(), 10.1);
    EXPECT_EQ(s->alpha(), 0.2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(xAtComplete, 10.1);
    ASSERT_FALSE(seenInUpdate.empty());
    EXPECT_EQ(seenInUpdate.back(), 10.1);  // the last step is an update too
    EXPECT_FALSE(h.active());
    EXPECT_EQ(rt.tweens().size(), 0u);
}

TEST(Tween, ANumberInTheOpenRecordCanBeCountedUp) {
    Runtime rt;
    auto s = sprite();
    s->set("score", 0);
    std::vector<int> shown;
    TweenOptions o = linear();
    // The record starts with an int, but values on the way are fractions, so they are read as
    // double and cut to whole numbers for display.
    o.onUpdate = [&] { shown.push_back(static_cast<int>(s->get<double>("score"))); };
    Tween::to(s, 0.1, {{"score", 250}}, o);
    rt.advance(200);
    // With three or more updates, shown[1] is neither the first nor the last one and must lie
    // strictly between the ends.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_GT(shown[1], 0);
    EXPECT_LT(shown[1], 250);
    EXPECT_EQ(shown.back(), 250);
    EXPECT_EQ(s->get<int>("score"), 250);
}

TEST(Tween, ScaleMovesBothAxesAndIsTakenOverPerAxis) {
    Runtime rt;
    auto s = sprite();
    Tween::to(s, 0.1, {{"scale", 2}}, linear());
    rt.advance(50);
    EXPECT_GT(s->scaleX(), 1);
    EXPECT_DOUBLE_EQ(s->scaleX(), s->scaleY());
    // Takes only the Y axis from the running scale tween. That one carries on with X to 2, while Y
    // goes to 0 from where it stood.
    Tween::to(s, 0.1, {{"scaleY", 0}}, linear());
    rt.advance(200);
    EXPECT_EQ(s->scaleX(), 2);
    EXPECT_EQ(s->scaleY(), 0);
}

TEST(Tween, AMisspeltPropertyIsAnErrorThatNamesIt) {
    Runtime rt;
    auto s = sprite();
    for (const char* name : {"scalex", "X", "alfa"}) {
        try {
            // The valid x stands beside the bad name, so a tween started for x before the error
            // would show up in the count below.
            Tween::to(s, 0.1, {{"x", 5}, {name, 1}});
            ADD_FAILURE() << name << " was taken";
        } catch (const std::invalid_argument& e) {
            // The name is searched for with its quotes, so that a single letter such as X cannot
            // match by chance elsewhere in the message.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + name + "\""), std::string::npos) << e.what();
        }
    }
    TweenOptions curved;
    // The point names as many properties as the tween has end values, so comparing counts would
    // not be enough; wobble itself has to be found wrong.
    curved.path = {{{"x", 5}, {"wobble", 1}}};
    EXPECT_THROW(Tween::to(s, 0.1, {{"x", 10}, {"y", 1}}, curved), std::invalid_argument);
    EXPECT_EQ(rt.tweens().size(), 0u);
    EXPECT_FALSE(s->getAny("scalex")) << "nothing was written into the record";
}

TEST(Tween, FromSetsTheStartAtOnceAndReturnsToWhereTheObjectStood) {
    Runtime rt;
    auto s = sprite(100, 40);
    // The value given is the start and the present x is the end: x jumps to 0 at once, without a
    // frame, and is back at 50 after half of the second.
    Tween::from(s, 1.0, {{"x", 0}}, linear());
    EXPECT_EQ(s->x(), 0);
    advanceTo(rt, 500);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    rt.advance(1000);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(s->y(), 40);
}

TEST(Tween, WithoutATargetIsAnError) {
    Runtime rt;
    EXPECT_THROW(Tween::to(nullptr, 1, {{"x", 1}}), std::invalid_argument);
}

// ---- kill ----

struct KillCase {
    const char* name;
    // Passed on to the kill: true writes the end value and runs onComplete once, false leaves x at
    // 50 and runs nothing.
    bool complete;
    bool byObject;  // killTweensOf rather than the handle
    double x;       // where x stands after the kill at 500 ms
    int completes;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class TweenKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(TweenKill, LeavesValuesOrJumpsToTheEndAndCompletes) {
    const auto& c = GetParam();
    Runtime rt;
    auto s = sprite();
    int completes = 0;
    TweenOptions o = linear();
    o.onComplete = [&] { ++completes; };
    auto h = Tween::to(s, 1.0, {{"x", 100}}, o);
    advanceTo(rt, 500);
    if (c.byObject) Tween::killTweensOf(s.get(), c.complete);
    else h.kill(c.complete);
    EXPECT_DOUBLE_EQ(s->x(), c.x);
    EXPECT_EQ(completes, c.completes);
    EXPECT_FALSE(h.active());
    // Goes past 1000 ms, where the tween would have ended by itself, to show that a killed tween
    // neither moves x nor completes later.
    rt.advance(1000);
    EXPECT_DOUBLE_EQ(s->x(), c.x);
    EXPECT_EQ(completes, c.completes);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TweenKill,
                         ::testing::Values(KillCase{"handle", false, false, 50, 0},
                                           KillCase{"handleComplete", true, false, 100, 1},
                                           KillCase{"object", false, true, 50, 0},
                                           KillCase{"objectComplete", true, true, 100, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, KillTweensOfLeavesOtherObjectsAlone) {
    Runtime rt;
    auto a = sprite(), b = sprite();
    Tween::to(a, 1.0, {{"x", 100}}, linear());
    Tween::to(b, 1.0, {{"x", 100}}, linear());
    advanceTo(rt, 500);
    Tween::killTweensOf(a.get());
    rt.advance(1000);
    EXPECT_DOUBLE_EQ(a->x(), 50);
    EXPECT_EQ(b->x(), 100);
}

TEST(Tween, KilledFromItsOwnOnComplete) {
    Runtime rt;
    auto s = sprite();
    int completes = 0;
    // Declared before the callback that captures it by reference, and assigned when Tween::to
    // returns. The callback first runs during advance, so it finds the handle filled in.
    TweenHandle h;
    TweenOptions o;
    o.onComplete = [&] {
        ++completes;
        // Both kills ask for completion while completion is already under way; neither may run
        // onComplete again, so the count stays at 1.
        h.kill(true);
        Tween::killTweensOf(s.get(), true);
    };
    h = Tween::to(s, 0.1, {{"x", 10}}, o);
    rt.advance(500);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(s->x(), 10);
}

TEST(Tween, KilledFromItsOwnOnUpdateStopsThereWithoutCompleting) {
    Runtime rt;
    auto s = sprite();
    int updates = 0, completes = 0;
    TweenHandle h;
    TweenOptions o = linear();
    o.onUpdate = [&] {
        if (++updates == 2) h.kill();
    };
    o.onComplete = [&] { ++completes; };
    h = Tween::to(s, 1.0, {{"x", 100}}, o);
    rt.advance(2000);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_GT(s->x(), 0);
    // The second update comes early in the 1000 ms: x below 10 means less than 100 ms had passed,
    // and nothing moved it afterwards.
    EXPECT_LT(s->x(), 10);
}

// ---- a new tween of a property takes it over ----

TEST(Tween, NewestTweenOfAPropertyWinsAndTheOlderKeepsItsOthers) {
    Runtime rt;
    auto s = sprite();
    int olderCompletes = 0;
    TweenOptions o = linear();
    o.onComplete = [&] { ++olderCompletes; };
    auto older = Tween::to(s, 1.0, {{"x", 100}, {"y", 100}}, o);
    advanceTo(rt, 250);  // x = y = 25
    // Runs from 250 to 750 ms, so at 500 it is halfway from 25 to 0, at 12.5, while the older
    // tween has y at 50.
    auto newer = Tween::to(s, 0.5, {{"x", 0}}, linear());
    advanceTo(rt, 500);
    EXPECT_DOUBLE_EQ(s->x(), 25 - 25 * 0.5);  // the newer one's, from where x stood
    EXPECT_DOUBLE_EQ(s->y(), 50);             // still the older one's
    advanceTo(rt, 750);
    EXPECT_EQ(s->x(), 0);
    EXPECT_FALSE(newer.active());
    // The older tween still has y to move until 1000 ms, so losing x does not end it.
    EXPECT_TRUE(older.active());
    advanceTo(rt, 1000);
    EXPECT_EQ(s->x(), 0);  // the older one no longer moves x, not even at its end
    EXPECT_EQ(s->y(), 100);
    EXPECT_EQ(olderCompletes, 1);
}

TEST(Tween, OlderTweenLeftWithNoPropertyEndsWithoutOnComplete) {
    Runtime rt;
    auto s = sprite();
    int olderCompletes = 0;
    TweenOptions o = linear();
    o.onComplete = [&] { ++olderCompletes; };
    auto older = Tween::to(s, 1.0, {{"x", 100}}, o);
    advanceTo(rt, 500);
    Tween::to(s, 0.5, {{"x", -10}});
    // Checked without advancing the clock: the older tween ends as soon as its last property is
    // taken, not on the next frame.
    EXPECT_FALSE(older.active());
    rt.advance(2000);
    EXPECT_EQ(olderCompletes, 0);
    EXPECT_EQ(s->x(), -10);
}

TEST(Tween, DelayedTweenTakesOverOnlyWhenItStarts) {
    Runtime rt;
    auto s = sprite();
    auto first = Tween::to(s, 0.2, {{"x", 100}}, linear());
    TweenOptions o = linear();
    o.delay = 0.2;
    // Created while the first tween still runs. If it took x now rather than at 200 ms, the first
    // would end early and x would not reach 100.
    Tween::to(s, 0.2, {{"x", 0}}, o);  // a chain: back again once the first is done
    advanceTo(rt, 200);
    EXPECT_EQ(s->x(), 100);
    rt.advance(1000);
    EXPECT_EQ(s->x(), 0);
}

// ---- repeat and yoyo ----

TEST(Tween, YoyoWithOneRepeatGoesThereAndBackAndEndsOnTheStart) {
    Runtime rt;
    auto s = sprite();
    s->setScale(1);
    int completes = 0;
    int64_t completedAt = -1;
    TweenOptions o;
    o.yoyo = true;
    // Counts the runs after the first, so there are two runs of 200 ms: up to 1.2 at 200, back to
    // 1.0 at 400, and onComplete once after both.
    o.repeat = 1;
    o.onComplete = [&] {
        ++completes;
        completedAt = getTimer();
    };
    Tween::to(s, 0.2, {{"scaleX", 1.2}}, o);
    advanceTo(rt, 200);
    EXPECT_DOUBLE_EQ(s->scaleX(), 1.2);
    advanceTo(rt, 300);
    EXPECT_GT(s->scaleX(), 1.0);
    EXPECT_LT(s->scaleX(), 1.2);
    EXPECT_EQ(completes, 0);
    rt.advance(1000);
    EXPECT_EQ(s->scaleX(), 1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(completedAt, 400);
}

TEST(Tween, RepeatWithoutYoyoStartsEachRunOver) {
    Runtime rt;
    auto s = sprite();
    TweenOptions o = linear();
    // Three runs of 300 ms in all. At 400 ms the second run is a third done, so x is 30 * 100 /
    // 300 = 10; without yoyo the last run ends on 30.
    o.repeat = 2;
    Tween::to(s, 0.3, {{"x", 30}}, o);
    advanceTo(rt, 400);  // 100 ms into the second run
    EXPECT_NEAR(s->x(), 10, 1e-9);
    rt.advance(1000);
    EXPECT_EQ(s->x(), 30);
}

TEST(Tween, RepeatForeverRunsUntilKilled) {
    Runtime rt;
    auto s = sprite();
    int completes = 0;
    TweenOptions o = linear();
    // A repeat of -1 has no last run: the 10000 ms below cover about a hundred runs of 100 ms
    // without an onComplete.
    o.repeat = -1;
    o.yoyo = true;
    o.onComplete = [&] { ++completes; };
    auto h = Tween::to(s, 0.1, {{"x", 10}}, o);
    rt.advance(10000);
    EXPECT_TRUE(h.active());
    EXPECT_EQ(completes, 0);
    h.kill();
    EXPECT_FALSE(h.active());
}

// ---- curved path ----

TEST(Tween, CurvedPathPassesThroughItsMiddlePointAtMidTime) {
    Runtime rt;
    auto s = sprite(0, 0);
    TweenOptions o = linear();
    o.path = {{{"x", 60}, {"y", -80}}};
    Tween::to(s, 1.0, {{"x", 200}, {"y", 0}}, o);
    advanceTo(rt, 250);
    // Straight pieces from (0, 0) to (60, -80) would put y at exactly -40 here, so a value below
    // that shows a real curve.
    const double yQuarter = s->y();
    EXPECT_LT(yQuarter, -40);  // well off the straight line, on the way up to the point
    advanceTo(rt, 500);
    EXPECT_NEAR(s->x(), 60, 1e-9);
    EXPECT_NEAR(s->y(), -80, 1e-9);
    advanceTo(rt, 750);
    EXPECT_LT(s->y(), -40);
    rt.advance(1000);
    EXPECT_EQ(s->x(), 200);
    EXPECT_EQ(s->y(), 0);
}

TEST(Tween, CurvedPathPassesThroughEveryPointAtItsShareOfTheTime) {
    Runtime rt;
    auto s = sprite(0, 0);
    TweenOptions o = linear();
    // Three points between start and end divide the 400 ms into four equal shares, so the points
    // are due at 100, 200 and 300 ms. Start and end are both 0, so the movement comes from the
    // path alone.
    o.path = {{{"x", 10}}, {{"x", 50}}, {{"x", 20}}};
    Tween::to(s, 0.4, {{"x", 0}}, o);
    std::vector<double> at;
    for (int64_t t : {100, 200, 300}) {
        advanceTo(rt, t);
        at.push_back(s->x());
    }
    EXPECT_NEAR(at[0], 10, 1e-9);
    EXPECT_NEAR(at[1], 50, 1e-9);
    EXPECT_NEAR(at[2], 20, 1e-9);
}

TEST(Tween, PathNamingAPropertyWithoutAnEndValueIsAnError) {
    Runtime rt;
    auto s = sprite();
    TweenOptions o;
    o.path = {{{"x", 1}, {"y", 2}}};
    EXPECT_THROW(Tween::to(s, 1, {{"x", 5}}, o), std::invalid_argument);
    TweenOptions uneven;
    // Both properties have end values this time, but the second point leaves out y; each point has
    // to name the same properties.
    uneven.path = {{{"x", 1}, {"y", 2}}, {{"x", 1}}};
    EXPECT_THROW(Tween::to(s, 1, {{"x", 5}, {"y", 5}}, uneven), std::invalid_argument);
}

// ---- delay ----

TEST(Tween, DelayWaitsThenStartsFromWhereThingsStandThen) {
    Runtime rt;
    auto s = sprite();
    int starts = 0;
    TweenOptions o = linear();
    o.delay = 0.25;
    o.onStart = [&] { ++starts; };
    Tween::to(s, 0.5, {{"x", 110}}, o);
    advanceTo(rt, 100);
    s->setX(10);  // moved while the tween waits: it starts from here
    // Still short of the 250 ms delay: the waiting tween must neither write x nor have called
    // onStart.
    advanceTo(rt, 234);
    EXPECT_EQ(s->x(), 10);
    EXPECT_EQ(starts, 0);
    advanceTo(rt, 500);
    // The tween runs from 250 to 750 ms and took its start value of 10 at 250, so halfway x is 10
    // + (110 - 10) * 0.5 = 60.
    EXPECT_DOUBLE_EQ(s->x(), 60);
    EXPECT_EQ(starts, 1);
    advanceTo(rt, 750);
    EXPECT_EQ(s->x(), 110);
    EXPECT_EQ(starts, 1);
}

// ---- pause ----

class TweenPause : public ::testing::TestWithParam<bool> {};  // by the handle, or of the object

TEST_P(TweenPause, ShiftsTheFinishByThePausedTime) {
    const bool byObject = GetParam();
    Runtime rt;
    auto s = sprite();
    int64_t completedAt = -1;
    TweenOptions o = linear();
    o.onComplete = [&] { completedAt = getTimer(); };
    auto h = Tween::to(s, 1.0, {{"x", 100}}, o);
    advanceTo(rt, 200);
    if (byObject) Tween::pauseTweensOf(s.get());
    else h.pause();
    EXPECT_TRUE(h.paused());
    // The pause lasts from 200 to 500 ms, so x stays at 20. At 1000 ms only 700 ms have counted,
    // giving 70, and the end moves from 1000 to 1300.
    advanceTo(rt, 500);
    EXPECT_DOUBLE_EQ(s->x(), 20);
    if (byObject) Tween::resumeTweensOf(s.get());
    else h.resume();
    EXPECT_FALSE(h.paused());
    advanceTo(rt, 1000);
    EXPECT_DOUBLE_EQ(s->x(), 70);
    rt.advance(1000);
    EXPECT_EQ(completedAt, 1300);
    EXPECT_EQ(s->x(), 100);
}

INSTANTIATE_TEST_SUITE_P(Ways, TweenPause, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "ofObject" : "handle"); });

// ---- ownership and re-entrancy ----

TEST(Tween, HoldsItsTargetAliveUntilItEnds) {
    Runtime rt;
    auto s = sprite();
    std::weak_ptr<Sprite> weak = s;
    Tween::to(s, 0.2, {{"x", 100}});
    // Drops the test's own share. The weak pointer keeps nothing alive, so from here on the tween
    // alone holds the sprite.
    s.reset();
    advanceTo(rt, 100);
    EXPECT_FALSE(weak.expired());
    rt.advance(500);
    EXPECT_TRUE(weak.expired());
}

TEST(Tween, KilledTweenReleasesItsTarget) {
    Runtime rt;
    auto s = sprite();
    std::weak_ptr<Sprite> weak = s;
    auto h = Tween::to(s, 1, {{"x", 100}});
    s.reset();
    // The target must be let go within the kill itself, with no frame in between, and although the
    // handle is still around.
    h.kill();
    EXPECT_TRUE(weak.expired());
}

TEST(Tween, OnCompleteMayDestroyTheTargetsOwnerAndStartNewTweens) {
    struct View {
        // The sprite is held twice, by the view and as a child of root, and both go when the view
        // is destroyed.
        std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
        std::shared_ptr<Sprite> chick = std::make_shared<Sprite>();
        View() { root->addChild(chick); }
    };
    Runtime rt;
    auto view = std::make_unique<View>();
    std::weak_ptr<Sprite> chick = view->chick;
    auto other = sprite();
    TweenOptions o;
    o.onComplete = [&] {
        Tween::to(view->chick, 0.1, {{"x", 0}});  // a new tween of the same object ...
        Tween::to(other, 0.1, {{"x", 5}});
        view.reset();  // ... then its owner goes
        // The view is gone, so the tween just started, and perhaps the one now completing, keeps
        // the sprite alive. The pointer from lock lasts until the call returns, and killing that
        // tween lets the sprite go once the callback is over.
        Tween::killTweensOf(chick.lock().get());
    };
    Tween::to(view->chick, 0.1, {{"x", 50}}, o);
    rt.advance(1000);
    EXPECT_EQ(view, nullptr);
    EXPECT_TRUE(chick.expired());
    // The kill was for the other sprite's tweens only, so this tween, started in the same
    // callback, still runs to its end.
    EXPECT_EQ(other->x(), 5);
}

TEST(Tween, ChainedFromOnCompleteRunsOnTheNextFrames) {
    Runtime rt;
    auto s = sprite();
    std::vector<int64_t> done;
    TweenOptions back = linear();
    back.onComplete = [&] { done.push_back(getTimer()); };
    TweenOptions there = linear();
    there.onComplete = [&] {
        done.push_back(getTimer());
        Tween::to(s, 0.1, {{"x", 0}}, back);
    };
    Tween::to(s, 0.1, {{"x", 10}}, there);
    rt.advance(1000);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(s->x(), 0);
    // The second tween counts its 100 ms from its own start, not earlier, even though one advance
    // call covers both.
    EXPECT_GE(done[1] - done[0], 100);
}

TEST(Tween, HandleOutlivingTheRuntimeIsHarmless) {
    TweenHandle h;
    {
        Runtime rt;
        // The tween holds the only share of this sprite and is still running when the runtime is
        // destroyed at the end of the block.
        h = Tween::to(sprite(), 1, {{"x", 1}});
    }
    EXPECT_FALSE(h.active());
    h.kill(true);
    h.pause();
    // No runtime exists at this point and there is no object either; the call must simply return.
    Tween::killTweensOf(nullptr);
}
