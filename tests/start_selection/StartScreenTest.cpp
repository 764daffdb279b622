// The start screen: total score, experience bar, badge, its buttons, and the daily reward: when it is
// due, what the panel shows, what a claim grants and stores, and that a claim reaches the disk whole.
#include "HubFixture.h"

#include "game/ui/CanPlayCountUI.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/StartBgUI.h"

#include <engine/Store.h>

#include <fstream>

namespace zorvik::testing {
namespace {

// Builds the start screen on a prepared save and checks what it shows, what its buttons send and
// what a claim of the daily reward changes. The screen decides while it is built whether the
// reward panel and the badge appear, so the tests write the save and set the calendar before
// `open`, and open a new screen to see a later state. A due reward puts its panel over the
// buttons; tests about anything else call `claimedNow` first to keep it away. Claims are checked
// in memory, in the stored record and in the file about to replace the save.
class StartScreenTest : public HubFixture {
protected:
    // A claim already made, so the panel stays away unless a test wants it.
    void claimedNow() { data().writeLastLoginDate(nowMs()); }
    std::shared_ptr<StartBgUI> open() {
        auto s = std::make_shared<StartBgUI>();
        runtime->stage().addChild(s);
        return s;
    }
    // The caller holds the screen, so several can follow one another in a test. Each is closed
    // before the next, or the older one would stay on the stage as well.
    void close(const std::shared_ptr<StartBgUI>& s) {
        s->destroy();
        s->removeFromParent();
    }
    // Sends a real click at the middle of the target rather than an event to the target itself, so
    // anything lying above it takes the press.
    void tap(const engine::DisplayObjectPtr& target) {
        const auto r = target->getBounds(&runtime->stage());
        runtime->click(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A failed assertion here ends this helper only, not the test that called it; the test goes on
    // with its own checks.
    void claim(const std::shared_ptr<StartBgUI>& s) {
        auto panel = s->rewardPanel();
        ASSERT_TRUE(panel);
        tap(panel->panel()->getChildByName("btn_reward"));
    }
    // Tile frames of the reward panel, "1" earlier, "2" today, "3" later, for tiles 1 to 7.
    static std::string tiles(const LoginRewardUI& p) {
        std::string s;
        for (int i = 1; i <= 7; ++i)
            s += std::to_string(p.panel()->child<engine::MovieClip>("reward_" + std::to_string(i))->currentFrame());
        return s;
    }
};

TEST_F(StartScreenTest, TheTotalScoreAddsATenthPerLevel) {
    claimedNow();
    data().addExp(300);  // level 4
    data().writeScore(0, 1000);
    data().writeScore(5, 234);
    ASSERT_EQ(model().getLevel(), 4);
    auto s = open();
    // Level 4 adds four tenths: 1234 × 0.4 = 493.6, and 1727.6 is cut down to 1727, not rounded
    // up.
    EXPECT_EQ(StartBgUI::totalScore(), 1727);  // int(1234 + 493.6)
    auto marker = s->back()->getChildByName("mc_aggregateScore");
    ASSERT_TRUE(marker);
    std::string shown;
    // The digit row is found by standing exactly where the marker does. If several children stand
    // there, the last one in child order wins.
    for (auto& c : s->back()->children())
        if (auto row = std::dynamic_pointer_cast<engine::Sprite>(c);
            row && row->x() == marker->x() && row->y() == marker->y())
            shown = digitsOf(*row);
    EXPECT_EQ(shown, "1727");
    // These clips are on frame level + 1, so frame 1 belongs to level 0.
    for (const char* name : {"mc_chick", "mc_level", "mc_addition"})
        EXPECT_EQ(s->back()->child<engine::MovieClip>(name)->currentFrame(), 5) << name;
}

TEST_F(StartScreenTest, TheExperienceBar) {
    struct Case {
        int exp;
        int frame;
        bool visible;
    };
    claimedNow();
    // 3500 is where the bar is full: one point less still shows frame 99, while from 3500 on it
    // stands at frame 100 and is hidden.
    for (const Case& c : {Case{0, 1, true}, Case{175, 50, true}, Case{3499, 99, true}, Case{3500, 100, false},
                          Case{5000, 100, false}}) {
        SCOPED_TRACE(c.exp);
        // `addExp` takes a difference, so the amount already held is subtracted to land on the
        // wanted total: from 175 to 3499 it adds 3324.
        data().addExp(c.exp - mem().exp);
        auto s = open();
        auto bar = s->back()->child<engine::MovieClip>("mc_bar");
        EXPECT_EQ(bar->currentFrame(), c.frame);
        EXPECT_EQ(bar->visible(), c.visible);
        close(s);
    }
}

TEST_F(StartScreenTest, TheBadgeCountsTheAchievementsNotYetSeen) {
    claimedNow();
    auto none = open();
    EXPECT_FALSE(none->badge());
    close(none);
    // The codes are pushed after the first screen has closed, and the badge is looked for on a new
    // one. Three entries give the digit 3.
    for (int code : {10001, 20002, 30003}) data().pushUnclickedAch(code);
    auto three = open();
    ASSERT_TRUE(three->badge());
    EXPECT_EQ(three->badge()->x(), 206);
    EXPECT_EQ(three->badge()->scaleX(), 0.5);
    // The badge's own parts take no mouse input.
    EXPECT_FALSE(three->badge()->mouseChildren());
    ASSERT_EQ(three->badge()->numChildren(), 2);
    EXPECT_EQ(digitsOf(*std::static_pointer_cast<engine::Sprite>(three->badge()->getChildAt(1))), "3");
}

TEST_F(StartScreenTest, EveryButtonSendsItsEventAfterItsSound) {
    claimedNow();
    auto s = open();
    struct Case {
        const char* button;
        const char* event;
    };
    for (const Case& c : {Case{"mc_start", "next"}, Case{"btn_set", "set"}, Case{"btn_ach", "ach"},
                          Case{"btn_shop", "shop"}, Case{"btn_shop_1", "shop"}, Case{"hearts", "shop"}}) {
        SCOPED_TRACE(c.button);
        std::vector<std::string> got;
        engine::Connections listening;
        // Listens for all four events on every round, so a button that sends a wrong or a second
        // event fails too.
        for (const char* type : {"next", "set", "ach", "shop"})
            listening += s->addEventListener(type, [&got](engine::Event& e) { got.push_back(e.type()); });
        engine::sound::clearPlayed();
        // The heart display is not looked up by name like the others; "hearts" in the table just
        // selects it here.
        tap(std::string(c.button) == "hearts" ? engine::DisplayObjectPtr(s->hearts())
                                              : s->back()->getChildByName(c.button));
        EXPECT_EQ(got, std::vector<std::string>{c.event});
        EXPECT_EQ(timesPlayed(SoundManager::SOUND_BTN_1), 1);
    }
    // "next" bubbles, so the screen's holder hears it too.
    int heard = 0;
    auto c = runtime->stage().addEventListener("next", [&](engine::Event&) { ++heard; });
    tap(s->back()->getChildByName("mc_start"));
    EXPECT_EQ(heard, 1);
}

TEST_F(StartScreenTest, WhenTheDailyRewardIsDue) {
    struct Case {
        const char* what;
        std::optional<int64_t> lastClaim;
        int64_t now;
        bool due;
    };
    // No stored claim means due. Otherwise the day of the month must differ and the claim must not
    // lie in the future, so the clock set back from the 10th to the 8th gives nothing although the
    // days differ.
    const Case cases[] = {
        {"first run", std::nullopt, localMs(2027, 2, 10, 12), true},
        {"23:59 then 00:01", localMs(2027, 2, 10, 23, 59), localMs(2027, 2, 11, 0, 1), true},
        {"the same day", localMs(2027, 2, 10, 8), localMs(2027, 2, 10, 22), false},
        // Only the day of the month counts (kept on purpose).
        {"the 5th, then the 5th of the next month", localMs(2027, 3, 5, 9), localMs(2027, 4, 5, 18), false},
        {"the 5th, then the 6th of the next month", localMs(2027, 3, 5, 9), localMs(2027, 4, 6, 8), true},
        {"the clock set before the claim", localMs(2027, 2, 10, 12), localMs(2027, 2, 8, 12), false},
        {"ten days away", localMs(2027, 2, 1, 12), localMs(2027, 2, 11, 12), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The calendar is set before the screen is built. The rule and the panel are then checked
        // separately, so that the screen is known to follow the rule.
        runtime->setCalendarNow(engine::Date(c.now));
        data().writeLastLoginDate(c.lastClaim);
        EXPECT_EQ(StartBgUI::rewardDue(), c.due);
        auto s = open();
        EXPECT_EQ(s->rewardPanel() != nullptr, c.due);
        close(s);
    }
}

// Seven positions, 0 to 6, pick the tile of the day. Position 3 gives "1112333": three tiles
// earlier, the fourth today, three later. Days away do not reset the position. After 6 it returns
// to 0, and 9, outside the range, is treated as 0 and goes on to 1.
TEST_F(StartScreenTest, ClaimsFollowTheCycle) {
    struct Case {
        const char* what;
        int day;
        std::string tiles;
        int hearts, clocks, nextDay;
    };
    const Case cases[] = {
        {"first run: ten hearts", 0, "2333333", 15, 3, 1},
        {"position 1: ten clocks", 1, "1233333", 5, 13, 2},
        {"position 3 after ten days away: twenty clocks", 3, "1112333", 5, 23, 4},
        {"position 5: thirty hearts", 5, "1111123", 35, 3, 6},
        {"position 6: thirty clocks, and the cycle starts over", 6, "1111112", 5, 33, 0},
        {"a damaged position counts from the start", 9, "2333333", 15, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data().writeCanPlayCount(5);
        // Brings the clocks to exactly 3 by adding the difference, since the grants of earlier
        // rounds are still in the save.
        data().addClockNum(3 - mem().clockNum);
        data().writeDay(c.day);
        // Ten days back falls on another day of the month, so the reward is due in these rounds as
        // well.
        data().writeLastLoginDate(c.day == 0 || c.day > 6 ? std::nullopt
                                                          : std::optional<int64_t>(nowMs() - 10LL * 24 * 3600 * 1000));
        auto s = open();
        ASSERT_TRUE(s->rewardPanel());
        EXPECT_EQ(tiles(*s->rewardPanel()), c.tiles);
        engine::sound::clearPlayed();
        claim(s);
        EXPECT_TRUE(engine::sound::played().empty());  // the claim plays no sound
        EXPECT_FALSE(s->rewardPanel());
        EXPECT_EQ(mem().canPlayCount, c.hearts);
        EXPECT_EQ(mem().clockNum, c.clocks);
        EXPECT_EQ(stored().day, c.nextDay);
        EXPECT_EQ(stored().lastLoginDate, std::optional<int64_t>(nowMs()));
        if (c.hearts > 5) {
            // At most five hearts are drawn and the rest is written as a number: 15 gives "10", 35
            // gives "30". The display already on the screen has to change with the claim, without
            // a new screen.
            EXPECT_EQ(s->hearts()->heartLayer()->numChildren(), 5);
            EXPECT_EQ(rowsOf(*s->hearts()->countLayer()), std::vector<std::string>{std::to_string(c.hearts - 5)});
        }
        close(s);
        auto again = open();
        EXPECT_FALSE(again->rewardPanel());  // claimed today
        close(again);
    }
}

TEST_F(StartScreenTest, ThePanelTakesThePressesMeantForTheScreen) {
    auto s = open();
    ASSERT_TRUE(s->rewardPanel());
    int events = 0;
    engine::Connections listening;
    for (const char* type : {"next", "set", "ach", "shop"})
        listening += s->addEventListener(type, [&](engine::Event&) { ++events; });
    // The taps land on the buttons' own places, but the panel lies above them. After the claim the
    // same kind of tap gets through, which shows that the panel was what held them back.
    for (const char* name : {"mc_start", "btn_set", "btn_ach", "btn_shop"}) tap(s->back()->getChildByName(name));
    tap(s->hearts());
    EXPECT_EQ(events, 0);
    claim(s);
    tap(s->back()->getChildByName("btn_set"));
    EXPECT_EQ(events, 1);
}

// A claim writes the claim time, the next position and the grant. A crash can end the program at
// any flush: each flush must hold all three or none.
TEST_F(StartScreenTest, AClaimReachesTheDiskAsOneWrite) {
    // Position 0 grants hearts and position 1 grants clocks, so both kinds of grant are covered.
    for (int day : {0, 1}) {
        SCOPED_TRACE(day);
        data().writeDay(day);
        // The first round has claimed for today; without this the second would find no panel.
        data().writeLastLoginDate(std::nullopt);
        data().writeCanPlayCount(5);
        const int clocks = mem().clockNum;
        auto s = open();
        std::vector<nlohmann::json> durable;
        // The hook runs when the new content is complete in a temporary file but has not yet
        // replaced the save. Each call is one flush, and the file holds what would survive a crash
        // right after it.
        engine::store_testing::setBeforeRenameHook([&](const std::string& temp) {
            std::ifstream in(temp);
            durable.push_back(nlohmann::json::parse(in).at(UserData::RECORD_KEY));
        });
        claim(s);
        // The hook refers to `durable`, which ends with this round. It has to go before then,
        // because the next round writes to the save again.
        engine::store_testing::setBeforeRenameHook({});
        ASSERT_EQ(durable.size(), 1u);
        EXPECT_EQ(durable[0].at("day"), day + 1);
        EXPECT_EQ(durable[0].at("lastLoginDate"), nowMs());
        // Ten hearts on top of the five set above, or ten clocks on top of the number read before
        // the claim.
        if (day == 0) EXPECT_EQ(durable[0].at("canPlayCount"), 15);
        else EXPECT_EQ(durable[0].at("clockNum"), clocks + 10);
        close(s);
    }
}

}  // namespace
}  // namespace zorvik::testing
