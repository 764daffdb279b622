// game_13's rules: the still belt before the first press, the bands of items with their speeds and
// spacings, the hammer's flight, what a landing hits (the newest item it overlaps, never one hit
// before), the clock item's bonus, the pause of belt and hammer, and the last count at every time-out.
#include "../pattern/MiniGameFixture.h"

#include <engine/MovieClip.h>
#include <engine/Timer.h>

#include "game/miniGame/game_13/GameThirteen.h"
#include "game/miniGame/game_13/model/GameModel.h"
#include "game/miniGame/game_13/view/GameView.h"

#include <cmath>
#include <set>

namespace zorvik::game_13 {
namespace {

using zorvik::testing::MiniGameTest;

class GameThirteenTest : public MiniGameTest<GameThirteen, GameView> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MiniGameTest::SetUp());
        ticks = 0;
        tickCount =
            board()->beltTimer()->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { ++ticks; });
    }
    std::vector<engine::MovieClipPtr> items() { return clipsOf(*board()->itemLayer()); }
    // Runs the belt `n` ticks on (the view's own tick runs before the count's).
    void runTicks(int n) {
        const int until = ticks + n;
        for (int guard = 0; ticks < until && guard < n * GameView::BELT_MS + 100; ++guard) runtime->advance(1);
        ASSERT_EQ(ticks, until);
    }
    // A throw at `x` whose hammer is one tick from landing, then `arrange` (given the x an item must
    // have now to stand under the hammer when it lands), then the landing.
    void throwAndLand(double x, const std::function<void(double)>& arrange = {}) {
        ASSERT_TRUE(board()->canCreateHammer());
        tap(x, 300);
        ASSERT_TRUE(board()->hammer());
        runTicks(23);
        ASSERT_TRUE(board()->hammer()) << "still in flight";
        if (arrange) arrange(x + board()->moveSpeed());
        runTicks(1);
        ASSERT_FALSE(board()->hammer());
    }
    engine::MovieClipPtr nth(int n) {
        for (auto& i : items())
            if (i->get<int>("n") == n) return i;
        return nullptr;
    }
    // Numbers the items in the order they came (the four starting ones are 1 to 4).
    void number() {
        for (auto& i : items())
            if (!i->has("n")) i->set("n", ++numbered);
    }
    // Runs the belt until the n-th item of the round has come, numbering them as they come.
    void runUntilItem(int n) {
        for (int guard = 0; numbered < n && guard < 5000; ++guard) {
            runTicks(1);
            number();
        }
        ASSERT_EQ(numbered, n);
    }
    static std::vector<std::string> eggEvents(int score) {
        return {"game_score_change " + std::to_string(score), "send_new_count 130001 1 save",
                "send_new_count 130002 1 save", "send_new_count 130003 " + std::to_string(score) + " round"};
    }

    int ticks = 0;
    int numbered = 0;
    engine::Connection tickCount;
};

TEST_F(GameThirteenTest, BeforeTheFirstPressNothingMoves) {
    const std::vector<double> xs{-120, 280, 680, 1080};
    auto check = [&] {
        ASSERT_EQ(items().size(), xs.size());
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(items()[i]->x(), xs[i]);
            EXPECT_EQ(items()[i]->y(), GameView::BELT_Y);
            EXPECT_EQ(items()[i]->linkage(), "com.game_13.egg_1");
            EXPECT_EQ(items()[i]->currentFrame(), 1);
            EXPECT_EQ(items()[i]->get<int>("score"), 1);
        }
    };
    check();
    runtime->advance(3000);
    check();
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
    // The first press starts the belt: the first starting item, narrower than 270 px, leaves at the
    // first tick; the others move 15 px.
    ASSERT_LE(items()[0]->width(), 270);
    tap(520, 300);
    EXPECT_TRUE(board()->isClicked());
    runTicks(1);
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(items()[0]->x(), 265);
    EXPECT_EQ(items()[2]->x(), 1065);
}

TEST_F(GameThirteenTest, ItemsComeInBandsFasterAndCloserTogether) {
    // A long round: the clock is kept going with extra time.
    tap(520, 300);
    game->addTime(60000);
    number();
    struct Seen {
        std::string linkage;
        int tick;
        int speed;  // how far the oldest item moved on that tick
    };
    std::vector<Seen> seen(5);
    for (int guard = 0; numbered < 100 && guard < 3000; ++guard) {
        auto oldest = items().front();
        const double before = oldest->x();
        runTicks(1);
        const int had = numbered;
        number();
        if (numbered > had) {
            ASSERT_EQ(numbered, had + 1) << "one item per tick at most";
            const int moved = oldest->parent() ? static_cast<int>(before - oldest->x()) : -1;
            seen.push_back({items().back()->linkage(), ticks, moved});
        }
        ASSERT_LE(items().size(), 6u) << "items that leave the playfield are removed";
    }
    ASSERT_EQ(seen.size(), 101u);
    const std::set<int> clocks{7, 14, 22, 29, 37, 44, 52, 59, 70, 80, 90, 100};
    int tick = 11;  // the fifth item comes on the 11th tick
    for (int n = 5; n <= 100; ++n) {
        const int band = n <= 15 ? 1 : n <= 30 ? 2 : n <= 45 ? 3 : n <= 60 ? 4 : 5;
        const std::string egg = "com.game_13.egg_" + std::to_string(band);
        EXPECT_EQ(seen[n].linkage, clocks.count(n) ? std::string(GameView::CLOCK_MC) : egg) << "item " << n;
        EXPECT_EQ(seen[n].tick, tick) << "item " << n;
        const int speed = 15 + 3 * (band - 1);
        if (seen[n].speed >= 0) {
            EXPECT_EQ(seen[n].speed, speed) << "item " << n << ": every item at the new speed at once";
        }
        static const int SPACE[] = {0, 25, 22, 20, 18, 16};
        tick += SPACE[band];
    }
    EXPECT_EQ(seen[16].tick, 286);
    EXPECT_EQ(board()->moveSpeed(), 27);
    EXPECT_EQ(board()->currentEggSpace(), 16);
    EXPECT_EQ(board()->eggTotalCount(), 100);
}

TEST_F(GameThirteenTest, TheHammerRisesTurnsShrinksAndFallsBackOneAtATime) {
    // A press on the pause button throws nothing.
    tapButton(board()->stopButton());
    EXPECT_FALSE(board()->hammer());
    game->resume();
    tap(600, 300);
    auto hammer = board()->hammer();
    ASSERT_TRUE(hammer);
    EXPECT_EQ(hammer->x(), 600);
    EXPECT_EQ(hammer->y(), 800);
    EXPECT_EQ(hammer->parent(), board()->hammerLayer().get());
    struct Step {
        int tick;
        double y;
    };
    int at = 0;
    for (auto [tick, y] : {Step{1, 700}, Step{13, 124}, Step{23, 524}}) {
        runTicks(tick - at);
        at = tick;
        ASSERT_EQ(board()->hammer(), hammer) << "tick " << tick;
        EXPECT_NEAR(hammer->y(), y, 1e-9) << "tick " << tick;
        EXPECT_NEAR(hammer->scaleX(), 1 - 0.02 * tick, 1e-9) << "tick " << tick;
        EXPECT_NEAR(std::remainder(hammer->rotation() - 30.0 * tick, 360.0), 0, 1e-6) << "tick " << tick;
        // Presses during the flight throw nothing and queue nothing.
        tap(100 + 40 * tick, 300);
        EXPECT_EQ(board()->hammerLayer()->numChildren(), 1);
        EXPECT_EQ(hammer->x(), 600);
    }
    runTicks(1);
    EXPECT_FALSE(board()->hammer());
    EXPECT_EQ(board()->hammerLayer()->numChildren(), 0);
    EXPECT_TRUE(board()->canCreateHammer());
    runTicks(30);
    EXPECT_FALSE(board()->hammer()) << "nothing was queued";
}

TEST_F(GameThirteenTest, AHammerOnAnEggBreaksItAndScores) {
    number();
    forget();
    throwAndLand(1080 - 24 * 15);  // where the fourth egg is at the landing
    auto egg = nth(4);
    ASSERT_TRUE(egg);
    EXPECT_EQ(sent, eggEvents(1));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_EGG_BROKEN});
    EXPECT_EQ(egg->currentFrame(), 2);
    auto crack = std::dynamic_pointer_cast<engine::MovieClip>(egg->getChildAt(0));
    ASSERT_TRUE(crack);
    runtime->advanceFrames(crack->totalFrames() + 20);
    EXPECT_TRUE(crack->atLastFrame()) << "the break plays once and stays on its last frame";
    EXPECT_FALSE(crack->isPlaying());
    // Nothing else was hit.
    for (auto& i : items()) {
        if (i != egg) {
            EXPECT_FALSE(GameView::isHit(i));
        }
    }
    // A later hammer that meets the broken egg gives nothing.
    forget();
    throwAndLand(520, [&](double x) { egg->setX(x); });
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(board()->currentScore(), 1);
}

TEST_F(GameThirteenTest, AHammerThatMeetsNothingIsSimplyRemoved) {
    forget();
    throwAndLand(520);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    for (auto& i : items()) EXPECT_FALSE(GameView::isHit(i));
}

TEST_F(GameThirteenTest, OnlyTheNewestOfTheOverlappedItemsIsHit) {
    tap(520, 300);
    number();
    ASSERT_EQ(board()->currentScore(), 0);
    struct Case {
        int older, newer;
        bool clockTaken;
    };
    // An egg over an older clock: the egg breaks, the clock rides on untouched.
    // A clock over an older egg: the clock is taken, the egg stays whole.
    for (auto [older, newer, clockTaken] : {Case{7, 8, false}, Case{13, 14, true}}) {
        runUntilItem(newer);
        runTicks(30);  // any earlier hammer is down
        ASSERT_EQ(nth(clockTaken ? newer : older)->linkage(), GameView::CLOCK_MC);
        auto o = nth(older), n = nth(newer);
        ASSERT_TRUE(o && n);
        ASSERT_FALSE(GameView::isHit(o) || GameView::isHit(n));
        const int score = board()->currentScore();
        forget();
        throwAndLand(640, [&](double x) {
            o->setX(x - 20);
            n->setX(x + 20);
        });
        EXPECT_TRUE(GameView::isHit(n));
        EXPECT_FALSE(GameView::isHit(o));
        auto clock = clockTaken ? n : o;
        EXPECT_EQ(clock->numChildren(), clockTaken ? 1 : 2);
        EXPECT_EQ(board()->currentScore(), score + (clockTaken ? 0 : 1));
        if (clockTaken) {
            EXPECT_TRUE(sent.empty()) << "a clock gives no point and sends nothing";
            EXPECT_EQ(soundsPlayed(), std::vector<std::string>{MiniGameView::SOUND_ADD_TIME});
        } else {
            EXPECT_EQ(sent, eggEvents(score + 1));
        }
    }
}

TEST_F(GameThirteenTest, ATakenClockAddsFourSecondsShownAtItsPlace) {
    tap(520, 300);
    number();
    runUntilItem(7);
    runTicks(30);
    auto item = nth(7);
    ASSERT_EQ(item->linkage(), GameView::CLOCK_MC);
    ASSERT_EQ(item->numChildren(), 2);
    auto picture = item->getChildAt(1);
    runtime->advance(1);
    const int before = clock();
    throwAndLand(500, [&](double x) { item->setX(x); });
    // The clip shows 4 s at the clock's place less (100, 50): (400, 500).
    auto clip = board()->timeAddClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), board()->timeAddLayer().get());
    EXPECT_EQ(clip->x(), 400);
    EXPECT_EQ(clip->y(), 500);
    EXPECT_EQ(clip->child<engine::MovieClip>("mc_num")->currentFrame(), 5);
    EXPECT_EQ(item->numChildren(), 1);
    EXPECT_FALSE(item->contains(picture.get())) << "the clock picture goes";
    // The clock gains 4 s at its next reading, less the flight's time.
    runtime->advance(40);
    EXPECT_NEAR(clock(), before + 4000 - 24 * GameView::BELT_MS - 40, 45);
    // The stand rides on, and a second hammer on it gives nothing.
    for (int i = 0; i < 3; ++i) runtime->advanceFrames(item->totalFrames());
    EXPECT_EQ(item->numChildren(), 1) << "the picture stays gone through the clip's loop";
    forget();
    throwAndLand(500, [&](double x) { item->setX(x); });
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(GameThirteenTest, APauseFreezesBeltAndHammerWhichLandWhereTheyWouldHave) {
    number();
    tap(1080 - 24 * 15, 300);
    runTicks(10);
    auto hammer = board()->hammer();
    ASSERT_TRUE(hammer);
    const double hy = hammer->y();
    const double ex = nth(4)->x();
    game->stop();
    runtime->advance(3000);
    EXPECT_EQ(hammer->y(), hy);
    EXPECT_EQ(nth(4)->x(), ex);
    game->resume();
    forget();
    runTicks(14);
    EXPECT_FALSE(board()->hammer());
    EXPECT_EQ(sent, eggEvents(1));
    // No throw while paused.
    game->stop();
    forget();
    tap(520, 300);
    EXPECT_FALSE(board()->hammer());
    EXPECT_EQ(board()->hammerLayer()->numChildren(), 0);
}

TEST_F(GameThirteenTest, EveryTimeOutSendsTheScoreOfThatMomentJustBeforeTheEnd) {
    number();
    tap(1080 - 24 * 15, 300);
    runtime->advance(19000);
    ASSERT_EQ(board()->currentScore(), 1);
    for (auto& s : sent) EXPECT_EQ(s.find("130004"), std::string::npos) << "never during play: " << s;
    forget();
    runtime->advance(1100);
    EXPECT_EQ(sent, (std::vector<std::string>{"send_new_count 130004 1 round", "game_over 1"}));
    // Extra time: the belt goes on with the same items and score; one more egg, a second time-out.
    game->addTime(5000);
    game->resume();
    forget();
    auto egg = items().back();
    ASSERT_FALSE(GameView::isHit(egg));
    throwAndLand(520, [&](double x) { egg->setX(x); });
    ASSERT_EQ(board()->currentScore(), 2);
    runtime->advance(5000);
    EXPECT_EQ(sentOf("send_new_count 130004"), std::vector<std::string>{"send_new_count 130004 2 round"});
    EXPECT_EQ(sent.back(), "game_over 2");
}

TEST(GameThirteenPlan, TheModelIsGuardedAndHoldsTheExtraTime) {
    engine::testing::Headless runtime;
    EXPECT_EQ(GameModel::getInstance().add_time, 5000);
    EXPECT_FALSE(GameModel::getInstance().isStop);
    EXPECT_THROW(GameModel(), std::logic_error);
}

}  // namespace
}  // namespace zorvik::game_13
