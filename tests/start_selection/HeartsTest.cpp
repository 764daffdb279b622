// The hearts widget: regrowth checks, count changes, what it draws, the flash and the spend
// animation, and the state a crash during a change would leave on disk.
#include "HubFixture.h"

#include "game/ui/CanPlayCountUI.h"

#include <engine/Store.h>

#include <fstream>
#include <optional>

namespace zorvik::testing {
namespace {

constexpr int64_t MIN = 60 * 1000;

class HeartsTest : public HubFixture {
protected:
    // The save as the tests want it before a widget is made.
    void given(int count, std::optional<int64_t> startedAgo) {
        data().writeCanPlayCount(count);
        data().writeDate(startedAgo ? std::optional<int64_t>(nowMs() - *startedAgo) : std::nullopt);
    }
    std::shared_ptr<CanPlayCountUI> make() {
        auto w = std::make_shared<CanPlayCountUI>();
        runtime->stage().addChild(w);
        return w;
    }
    // What the widget shows beside the hearts: "full", "+N", "M:SS", or "" for nothing.
    static std::string mark(const CanPlayCountUI& w) {
        auto rows = rowsOf(*w.timeLayer());
        if (!rows.empty()) return rows.at(0) + ":" + rows.at(1);
        auto& count = *w.countLayer();
        if (count.numChildren() == 0) return "";
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(count.getChildAt(0));
            clip && clip->linkage() == "com.mc.maxMc")
            return "full";
        return "+" + digitsOf(*std::static_pointer_cast<engine::DisplayObjectContainer>(count.getChildAt(0)));
    }
    // What a change left, in memory and on disk: `count` hearts and the interval started at
    // `lastDate`; and what the widget draws. Then the widget goes.
    void expectLeft(const std::shared_ptr<CanPlayCountUI>& w, int count, std::optional<int64_t> lastDate,
                    const std::string& shown) {
        EXPECT_EQ(mem().canPlayCount, count);
        EXPECT_EQ(stored().canPlayCount, count);
        EXPECT_EQ(mem().lastDate, lastDate);
        EXPECT_EQ(stored().lastDate, mem().lastDate);
        EXPECT_EQ(mark(*w), shown);
        EXPECT_EQ(w->heartLayer()->numChildren(), std::min(count, 5));
        w->destroy();
        w->removeFromParent();
    }
};

TEST_F(HeartsTest, TheCheckAtConstructionRegrowsWholeIntervals) {
    struct Case {
        const char* what;
        int count;
        std::optional<int64_t> startedAgo;
        int expectCount;
        bool newInterval;  // started at the check, else none (or unchanged when below five)
        std::string shown;
    };
    const Case cases[] = {
        {"full, nothing running", 5, std::nullopt, 5, false, "full"},
        // Time beyond the whole intervals is not carried over: the next one starts at the check.
        {"2 hearts, 12 min 30 s ago", 2, 12 * MIN + 30000, 4, true, "5:00"},
        {"3 hearts, 10 min ago", 3, 10 * MIN, 5, false, "full"},
        {"1 heart, three hours away", 1, 180 * MIN, 5, false, "full"},
        {"0 hearts, thirty days away", 0, 30LL * 24 * 60 * MIN, 5, false, "full"},
        {"0 hearts, exactly one interval", 0, 5 * MIN, 1, true, "5:00"},
        {"4 min 9 s left", 4, 51000, 4, false, "4:09"},
        {"5 s left", 4, 4 * MIN + 55000, 4, false, "0:05"},
        {"the clock set ten minutes back", 2, -10 * MIN, 2, false, "15:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        given(c.count, c.startedAgo);
        const auto before = mem().lastDate;
        auto w = make();
        const std::optional<int64_t> expected = c.newInterval        ? std::optional<int64_t>(nowMs())
                                                : c.expectCount >= 5 ? std::nullopt
                                                                     : before;
        expectLeft(w, c.expectCount, expected, c.shown);
    }
}

TEST_F(HeartsTest, AddCountSpendsGrantsAndRegrows) {
    struct Case {
        const char* what;
        int count;
        bool running;  // an interval started 1 min ago
        int n;
        bool noCap;
        int expectCount;
        enum { NONE, NOW, UNCHANGED } interval;
        std::string shown;
    };
    const Case cases[] = {
        {"a spend at five starts the interval", 5, false, -1, false, 4, Case::NOW, "5:00"},
        {"a spend at six stays full", 6, false, -1, false, 5, Case::NONE, "full"},
        {"a spend below five leaves the interval", 3, true, -1, false, 2, Case::UNCHANGED, "4:00"},
        {"a spend at none leaves none", 0, true, -1, false, 0, Case::UNCHANGED, "4:00"},
        {"a grant lifts above five", 2, true, 10, true, 12, Case::NONE, "+7"},
        {"a small grant changes nothing else", 2, true, 1, true, 3, Case::UNCHANGED, "4:00"},
        {"regrowth is capped at five", 4, true, 2, false, 5, Case::NONE, "full"},
        {"regrowth below five starts the next interval", 3, true, 1, false, 4, Case::NOW, "5:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        given(c.count, c.running ? std::optional<int64_t>(MIN) : std::nullopt);
        auto w = make();
        const auto before = mem().lastDate;
        w->addCount(c.n, c.noCap);
        const std::optional<int64_t> expected = c.interval == Case::NONE  ? std::nullopt
                                                : c.interval == Case::NOW ? std::optional<int64_t>(nowMs())
                                                                          : before;
        expectLeft(w, c.expectCount, expected, c.shown);
    }
}

TEST_F(HeartsTest, TheTimerRedrawsEverySecondAndStopsWhenFull) {
    given(4, 4 * MIN + 55000);
    auto w = make();
    EXPECT_EQ(mark(*w), "0:05");
    EXPECT_FALSE(w->timerRunning());  // only the owner starts it
    runtime->advance(1000);
    EXPECT_EQ(mark(*w), "0:05");
    w->startTime();
    w->startTime();
    runtime->advance(1000);
    EXPECT_EQ(mark(*w), "0:03");  // redrawn from the stored start
    runtime->advance(2000);
    EXPECT_EQ(mark(*w), "0:01");
    runtime->advance(1000);
    EXPECT_EQ(mem().canPlayCount, 5);
    EXPECT_EQ(mark(*w), "full");
    EXPECT_FALSE(w->timerRunning());
}

TEST_F(HeartsTest, TheSpendAnimationPlaysOverTheRightmostHeartAndEndsOnce) {
    given(8, std::nullopt);
    auto w = make();
    int ends = 0;
    auto c = w->addEventListener(CanPlayCountUI::HEART_ANIM_COMPLETE, [&](engine::Event&) { ++ends; });
    w->playHeartAnim();
    w->addCount(-1);
    EXPECT_EQ(mem().canPlayCount, 7);
    EXPECT_EQ(mark(*w), "+2");
    ASSERT_EQ(w->animLayer()->numChildren(), 1);
    auto spent = std::static_pointer_cast<engine::MovieClip>(w->animLayer()->getChildAt(0));
    EXPECT_EQ(spent->x(), CanPlayCountUI::HEART_X[4]);
    EXPECT_EQ(spent->currentFrame(), 2);
    auto anim = spent->child<engine::MovieClip>("heartAnim_mc");
    ASSERT_TRUE(anim);
    int frames = 0;
    while (ends == 0 && frames < 600) {
        EXPECT_FALSE(anim->atLastFrame());
        runtime->advanceFrames(1);
        ++frames;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(anim->atLastFrame());
    EXPECT_GT(frames, 10);  // the animation is seen, not skipped
    runtime->advanceFrames(120);
    EXPECT_EQ(ends, 1);
}

TEST_F(HeartsTest, NoHeartNoSpendAnimationAndDestroyEndsTheWait) {
    given(0, MIN);
    auto w = make();
    int ends = 0;
    auto c = w->addEventListener(CanPlayCountUI::HEART_ANIM_COMPLETE, [&](engine::Event&) { ++ends; });
    w->playHeartAnim();
    runtime->advanceFrames(200);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(w->animLayer()->numChildren(), 0);

    given(3, MIN);
    auto v = make();
    auto d = v->addEventListener(CanPlayCountUI::HEART_ANIM_COMPLETE, [&](engine::Event&) { ++ends; });
    v->playHeartAnim();
    runtime->advanceFrames(5);
    v->destroy();
    runtime->advanceFrames(200);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(v->numChildren(), 0);
}

// Which resting hearts run their flash now.
int flashing(const CanPlayCountUI& w) {
    int n = 0;
    for (auto& h : w.heartLayer()->children())
        if (auto f = std::static_pointer_cast<engine::MovieClip>(h)->child<engine::MovieClip>("flashAnim_mc");
            f && f->isPlaying())
            ++n;
    return n;
}

TEST_F(HeartsTest, OneHeartFlashesAtATimeAndAWidgetBuiltWithoutHeartsNeverFlashes) {
    given(3, MIN);
    auto w = make();
    for (int f = 0; f < 400; ++f) {
        runtime->advanceFrames(1);
        ASSERT_LE(flashing(*w), 1);
    }
    w->addCount(1, true);  // a redraw replaces the hearts: the flashing goes on among the new ones
    int seen = 0;
    for (int f = 0; f < 200; ++f) {
        runtime->advanceFrames(1);
        seen += flashing(*w);
    }
    EXPECT_GT(seen, 0);

    given(0, MIN);
    auto none = make();
    none->addCount(3, true);
    for (int f = 0; f < 400; ++f) {
        runtime->advanceFrames(1);
        ASSERT_EQ(flashing(*none), 0);
    }
}

// A crash can end the program between any two flushes. Every record a flush makes durable must have
// a running interval whenever it has fewer than five hearts, and a change of the count and the
// interval start must reach the disk as one write.
TEST_F(HeartsTest, TheCountAndTheIntervalStartReachTheDiskTogether) {
    std::vector<nlohmann::json> durable;
    engine::store_testing::setBeforeRenameHook([&](const std::string& temp) {
        std::ifstream in(temp);
        durable.push_back(nlohmann::json::parse(in).at(UserData::RECORD_KEY));
    });
    given(5, std::nullopt);
    auto w = make();
    durable.clear();
    w->addCount(-1);  // 5 -> 4: the interval starts
    ASSERT_EQ(durable.size(), 1u);
    EXPECT_EQ(durable[0].at("canPlayCount"), 4);
    EXPECT_FALSE(durable[0].at("lastDate").is_null());

    runtime->advance(5 * MIN);
    durable.clear();
    w->checkTime();  // 4 -> 5: the interval ends
    ASSERT_EQ(durable.size(), 1u);
    EXPECT_EQ(durable[0].at("canPlayCount"), 5);
    EXPECT_TRUE(durable[0].at("lastDate").is_null());
    engine::store_testing::setBeforeRenameHook({});

    // And what the disk holds now is what a restart reads back.
    restart();
    EXPECT_EQ(mem().canPlayCount, 5);
    EXPECT_FALSE(mem().lastDate.has_value());
}

}  // namespace
}  // namespace zorvik::testing
