// game_8's round on a headless runtime with the real art: the tray and its two buttons (held by two
// fingers at once), the throws and their pace, catches that score on arrival, the falling clocks,
// pause, and the tweens the round keeps.
#include "../pattern/MiniGameFixture.h"

#include <engine/Stage.h>

#include "game/miniGame/game_8/GameEight.h"
#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"

#include <algorithm>
#include <set>

namespace zorvik::game_8 {
namespace {

using zorvik::testing::MiniGameFixture;
using zorvik::testing::MiniGameTest;

class GameEightTest : public MiniGameTest<GameEight, GameView> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MiniGameTest::SetUp());
        ASSERT_TRUE(board()->built());
    }
    GameModel& model() { return GameModel::getInstance(); }
    double trayX() const { return board()->tray()->x(); }

    engine::Point centre(const engine::MovieClipPtr& clip) {
        auto b = clip->getBounds(&runtime->stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A finger on a tray button, and lifted from it.
    void hold(bool right, int id = 1) {
        auto p = centre(right ? board()->rightButton() : board()->leftButton());
        runtime->touchBegin(id, p.x, p.y);
    }
    void lift(bool right, int id = 1) {
        auto p = centre(right ? board()->rightButton() : board()->leftButton());
        runtime->touchEnd(id, p.x, p.y);
    }
    // Frames until `done` (at most `ms` of clock time); true when it came.
    template <class F>
    bool until(F done, int ms = 5000) {
        for (int t = 0; t < ms; t += 5) {
            if (done()) return true;
            runtime->advance(5);
        }
        return done();
    }
    std::vector<engine::MovieClipPtr> things(bool clocks) const {
        std::vector<engine::MovieClipPtr> out;
        for (auto& c : board()->thingLayer()->children()) {
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
            if (!clip || clip == board()->tray()) continue;
            if ((clip->linkage() == GameView::CLOCK_MC) == clocks) out.push_back(clip);
        }
        return out;
    }
    std::vector<engine::MovieClipPtr> balls() const { return things(false); }
    std::vector<engine::MovieClipPtr> clocks() const { return things(true); }
    // The newest ball that has a landing point and has not landed yet.
    engine::MovieClipPtr headingDown() const {
        engine::MovieClipPtr out;
        for (auto& b : balls())
            if (b->has("targetX") && b->x() < b->get<int>("targetX")) out = b;
        return out;
    }
    int caughtSounds() const {
        auto s = soundsPlayed();
        return static_cast<int>(std::count(s.begin(), s.end(), GameView::SOUND_BALL_HIT_TH));
    }
    // Holds the balls back: the wait before the next throw is the model's, read at every tick.
    void holdThrows() { model().thingDelay = 1 << 30; }
};

// ---- the tray ----

TEST_F(GameEightTest, HoldingRightRunsTheTrayToItsEndInAboutHalfASecond) {
    ASSERT_DOUBLE_EQ(trayX(), 640);
    hold(true);
    EXPECT_TRUE(board()->isClicked()) << "a press on a tray button starts the clock";
    EXPECT_EQ(board()->rightButton()->currentFrame(), GameView::HELD_FRAME);
    runtime->advance(480);
    EXPECT_LT(trayX(), 886);
    EXPECT_GT(trayX(), 860);
    runtime->advance(50);
    EXPECT_DOUBLE_EQ(trayX(), 886) << "(886 - 640) / 486 s = 0.506 s";
    EXPECT_FALSE(board()->moving(board()->tray().get())) << "the ended move leaves the table";
}

TEST_F(GameEightTest, LettingGoAt700StopsTheTrayATenthOfASecondLaterNear749) {
    hold(true);
    ASSERT_TRUE(until([&] { return trayX() >= 700; }));
    const double letGo = trayX();
    lift(true);
    EXPECT_EQ(board()->rightButton()->currentFrame(), GameView::RELEASED_FRAME);
    runtime->advance(90);
    EXPECT_TRUE(board()->moving(board()->tray().get())) << "it runs on for 100 ms";
    runtime->advance(30);
    EXPECT_FALSE(board()->moving(board()->tray().get()));
    EXPECT_NEAR(trayX(), letGo + 48.6, 9);
    EXPECT_NEAR(trayX(), 749, 12);
    const double stopped = trayX();
    runtime->advance(1000);
    EXPECT_DOUBLE_EQ(trayX(), stopped);
}

TEST_F(GameEightTest, LeftRunsSlowerAndAPressAtEitherEndKeepsTheTrayThere) {
    hold(false);
    // (640 - 380) / 486 s to x 400: 0.535 s for 240 px.
    runtime->advance(500);
    EXPECT_GT(trayX(), 400);
    runtime->advance(60);
    EXPECT_DOUBLE_EQ(trayX(), 400);
    lift(false);
    runtime->advance(200);
    // At the left end a press still takes 20 / 486 s while the tray stays put.
    hold(false);
    EXPECT_TRUE(board()->moving(board()->tray().get()));
    runtime->advance(60);
    EXPECT_DOUBLE_EQ(trayX(), 400);
    lift(false);
    // At the right end a right press has nothing to run: it is done at once.
    hold(true);
    ASSERT_TRUE(until([&] { return trayX() == 886; }));
    lift(true);
    runtime->advance(200);
    hold(true);
    EXPECT_DOUBLE_EQ(trayX(), 886);
    EXPECT_FALSE(board()->moving(board()->tray().get())) << "a zero-length move completes at once";
    EXPECT_EQ(board()->rightButton()->currentFrame(), GameView::HELD_FRAME);
    runtime->advance(100);
    EXPECT_DOUBLE_EQ(trayX(), 886);
}

TEST_F(GameEightTest, TwoFingersHoldBothButtonsAndTheLastPressSetsTheWay) {
    hold(false, 1);
    runtime->advance(100);
    hold(true, 2);
    EXPECT_TRUE(board()->held(false));
    EXPECT_TRUE(board()->held(true));
    EXPECT_EQ(board()->leftButton()->currentFrame(), GameView::HELD_FRAME);
    EXPECT_EQ(board()->rightButton()->currentFrame(), GameView::HELD_FRAME);
    const double x = trayX();
    runtime->advance(200);
    EXPECT_GT(trayX(), x) << "right was pressed last";
    // Letting go of the one pressed last leaves its move running while the other is held.
    lift(true, 2);
    EXPECT_TRUE(board()->held(false));
    EXPECT_FALSE(board()->held(true));
    const double y = trayX();
    runtime->advance(300);
    EXPECT_GT(trayX(), y + 100);
    // The last finger up: 100 ms more, then the tray stands.
    lift(false, 1);
    runtime->advance(120);
    const double z = trayX();
    runtime->advance(300);
    EXPECT_DOUBLE_EQ(trayX(), z);
    EXPECT_FALSE(board()->held(false));
}

TEST_F(GameEightTest, AReleaseAwayFromTheButtonOrThePointerLeavingTheStageLetsItGo) {
    struct Case {
        const char* what;
        std::function<void(MiniGameFixture&)> letGo;
    };
    const Case cases[] = {
        {"released on the board",
         [](MiniGameFixture& f) {
             f.runtime->move(640, 300);
             f.runtime->release(640, 300);
         }},
        {"the pointer leaves the stage", [](MiniGameFixture& f) { f.runtime->leave(); }},
    };
    for (const auto& c : cases) {
        auto p = centre(board()->rightButton());
        runtime->press(p.x, p.y);
        ASSERT_TRUE(board()->held(true)) << c.what;
        runtime->advance(100);
        c.letGo(*this);
        EXPECT_FALSE(board()->held(true)) << c.what;
        EXPECT_EQ(board()->rightButton()->currentFrame(), GameView::RELEASED_FRAME) << c.what;
        runtime->advance(120);
        const double x = trayX();
        runtime->advance(300);
        EXPECT_DOUBLE_EQ(trayX(), x) << c.what;
        // Back to the middle for the next case.
        board()->tray()->setX(640);
        runtime->release(0, 0);
    }
}

TEST_F(GameEightTest, AfterAPauseTheTrayStandsUntilAButtonIsPressedAgain) {
    hold(true);
    runtime->advance(100);
    game->stop();
    EXPECT_EQ(board()->rightButton()->currentFrame(), GameView::RELEASED_FRAME);
    const double x = trayX();
    runtime->advance(1000);
    EXPECT_DOUBLE_EQ(trayX(), x);
    game->resume();
    runtime->advance(1000);
    EXPECT_DOUBLE_EQ(trayX(), x) << "the finger still down, the tray still";
    lift(true);
    // The pause let the held button go: a left press and release now stop the tray as usual.
    hold(false);
    runtime->advance(100);
    lift(false);
    runtime->advance(120);
    const double y = trayX();
    EXPECT_LT(y, x);
    runtime->advance(300);
    EXPECT_DOUBLE_EQ(trayX(), y);
}

TEST_F(GameEightTest, AButtonHeldThroughAPauseDoesNotKeepTheTrayRunningAfterward) {
    // The finger that held right lifts on the pause menu, where the board does not hear it.
    hold(true, 1);
    runtime->advance(100);
    game->stop();
    auto cover = std::make_shared<engine::Sprite>();
    cover->graphics().beginFill(0x000000, 0.3);
    cover->graphics().drawRect(0, 0, 1280, 800);
    runtime->stage().addChild(cover);
    auto p = centre(board()->rightButton());
    runtime->touchEnd(1, p.x, p.y);
    runtime->stage().removeChild(cover);
    game->resume();
    EXPECT_FALSE(board()->held(true));
    hold(false, 2);
    runtime->advance(100);
    lift(false, 2);
    runtime->advance(120);
    const double x = trayX();
    runtime->advance(400);
    EXPECT_DOUBLE_EQ(trayX(), x);
}

// ---- the throws ----

TEST_F(GameEightTest, TheFirstBallComesAbout80msAfterTheFirstPressAndFliesItsTwoLegs) {
    runtime->click(640, 300);
    ASSERT_TRUE(board()->isClicked());
    const int64_t pressed = runtime->now();
    ASSERT_TRUE(until([&] { return board()->thrown() == 1; }, 200));
    EXPECT_GE(runtime->now() - pressed, 80);
    EXPECT_LE(runtime->now() - pressed, 105);
    auto ball = balls().front();
    EXPECT_EQ(ball->linkage(), "com.game_8.thing_1");
    EXPECT_DOUBLE_EQ(ball->get<double>("time"), 0.3);
    EXPECT_FALSE(ball->mouseEnabled());
    // The first leg: 0.24 s to (100, 310), turned 45 to 135 degrees (a frame comes every 16.7 ms).
    runtime->advance(260);
    EXPECT_NEAR(ball->x(), 100, 10);
    ASSERT_TRUE(ball->has("targetX"));
    const int l = ball->get<int>("targetX");
    EXPECT_EQ(l, board()->lastX());
    EXPECT_GE(l, 320);
    EXPECT_LE(l, 970);
    // The second leg to (L, 590) in (L + 180) x 0.3 / 210 s.
    const int secondMs = static_cast<int>((l + 180) * 0.3 / 210 * 1000);
    runtime->advance(secondMs - 40);
    EXPECT_LT(ball->x(), l);
    runtime->advance(40);
    EXPECT_TRUE(ball->x() >= l || !ball->parent());
}

TEST_F(GameEightTest, ABallScoresOnlyWhenItReachesThePipe) {
    runtime->click(640, 300);
    ASSERT_TRUE(until([&] { return headingDown() != nullptr; }));
    auto ball = headingDown();
    holdThrows();
    board()->tray()->setX(std::clamp<double>(ball->get<int>("targetX"), 400, 886));
    ASSERT_TRUE(until([&] { return caughtSounds() == 1; }));
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_TRUE(sentOf(ConstVar::GAME_SCORE_CHANGE).empty());
    // The cushion squashes to 0.6 and springs back within a few frames.
    auto cushion = board()->tray()->child<engine::MovieClip>(GameView::MC_TH);
    double lowest = 1;
    for (int f = 0; f < 6; ++f) {
        runtime->advanceFrames(1);
        lowest = std::min(lowest, cushion->scaleY());
    }
    EXPECT_LT(lowest, 0.8);
    EXPECT_GE(lowest, 0.6);
    runtime->advance(100);
    EXPECT_DOUBLE_EQ(cushion->scaleY(), 1);
    runtime->advance(1150 - 200);
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_TRUE(ball->parent());
    runtime->advance(70);
    EXPECT_FALSE(ball->parent()) << "gone into the pipe";
    EXPECT_EQ(board()->currentScore(), 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"send_new_count 80001 1 save", "send_new_count 80002 1 save",
                                              "send_new_count 80003 1 round", "send_new_count 80004 1 round",
                                              "game_score_change 1"}));
}

TEST_F(GameEightTest, BallsInThePipesWayAtTimeOutScoreOnlyWhenExtraTimeLetsThemArrive) {
    runtime->click(640, 300);
    // Every ball caught: the tray put under each landing point.
    std::set<const engine::DisplayObject*> seen;
    while (sentOf(ConstVar::GAME_OVER).empty()) {
        if (auto b = headingDown()) board()->tray()->setX(std::clamp<double>(b->get<int>("targetX"), 400, 886));
        runtime->advance(10);
    }
    const int atTimeOut = board()->currentScore();
    ASSERT_GT(atTimeOut, 5);
    // A ball reaches the pipe every second or so and flies there for 1.2 s: one is always on its way.
    ASSERT_GT(caughtSounds(), atTimeOut);
    runtime->advance(3000);
    EXPECT_EQ(board()->currentScore(), atTimeOut);
    game->addTime(5000);
    game->resume();
    runtime->advance(1300);
    EXPECT_GT(board()->currentScore(), atTimeOut);
    EXPECT_EQ(sentOf(ConstVar::GAME_OVER), std::vector<std::string>{"game_over " + std::to_string(atTimeOut)});
}

TEST_F(GameEightTest, AMissedBallFallsBehindTheTrayAndIsGoneWithoutCost) {
    runtime->click(640, 300);
    ASSERT_TRUE(until([&] { return headingDown() != nullptr; }));
    auto ball = headingDown();
    holdThrows();
    const int l = ball->get<int>("targetX");
    // The tray as far from the landing point as it goes.
    board()->tray()->setX(l < 640 ? 886 : 400);
    ASSERT_TRUE(until([&] { return ball->x() > l || !ball->parent(); }));
    EXPECT_EQ(caughtSounds(), 0);
    EXPECT_EQ(board()->thingLayer()->getChildIndex(ball.get()), 0) << "behind the tray and the rest";
    ASSERT_TRUE(until([&] { return !ball->parent(); }, 2000));
    EXPECT_GE(ball->y(), 899);
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameEightTest, ThePaceFollowsTheTableAndTheBurstComesThirtyMsApartWithoutClocks) {
    runtime->click(640, 300);
    struct Throw {
        int64_t at;
        std::string art;
    };
    std::vector<Throw> throws;
    std::vector<int64_t> clockDrops;
    std::set<std::weak_ptr<engine::DisplayObject>, std::owner_less<>> known;
    int64_t nextTime = runtime->now() + 10000;
    while (board()->thrown() < 380) {
        runtime->advance(5);
        if (runtime->now() >= nextTime) {  // the clock kept from running out
            game->addTime(10000);
            nextTime += 10000;
        }
        for (auto& c : board()->thingLayer()->children()) {
            if (known.count(c)) continue;
            known.insert(c);
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
            if (clip == board()->tray()) continue;
            if (clip->linkage() == GameView::CLOCK_MC) clockDrops.push_back(runtime->now());
            else throws.push_back({runtime->now(), clip->linkage()});
        }
        ASSERT_TRUE(sentOf(ConstVar::GAME_OVER).empty());
    }
    ASSERT_GE(throws.size(), 375u);
    // Each wait is its ball's row's, met at the first poll tick after it (20 ms apart).
    auto gap = [&](int i) { return throws[i + 1].at - throws[i].at; };
    for (auto [from, to, low, high] :
         {std::tuple{1, 37, 840, 999}, std::tuple{38, 104, 660, 839}, std::tuple{105, 175, 540, 759},
          std::tuple{176, 236, 440, 619}, std::tuple{237, 292, 320, 459}, std::tuple{293, 338, 260, 399},
          std::tuple{344, 372, 300, 399}, std::tuple{374, 374, 200, 299}})
        for (int i = from; i <= to; ++i) {
            EXPECT_GE(gap(i), low) << "after ball " << i;
            EXPECT_LE(gap(i), high + 25) << "after ball " << i;
        }
    for (int i = 339; i <= 343; ++i) {
        EXPECT_GE(gap(i), 30) << "after ball " << i;
        EXPECT_LT(gap(i), 50) << "after ball " << i;
    }
    const char* arts[] = {"thing_5", "thing_1", "thing_2", "thing_3", "thing_4", "thing_5"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(throws[339 + i].art, std::string("com.game_8.") + arts[i]) << 339 + i;
    EXPECT_EQ(throws[0].art, "com.game_8.thing_1");
    EXPECT_EQ(throws[38].art, "com.game_8.thing_2");
    EXPECT_EQ(throws[105].art, "com.game_8.thing_3");
    EXPECT_EQ(throws[176].art, "com.game_8.thing_4");
    EXPECT_EQ(throws[237].art, "com.game_8.thing_5");
    // No clock while the burst lasts.
    for (auto at : clockDrops) EXPECT_FALSE(at > throws[339].at && at <= throws[344].at) << "clock at " << at;
    ASSERT_FALSE(clockDrops.empty());

    // From ball 374 on a caught clock adds 2 s, and the time-added clip says so.
    EXPECT_EQ(model().add_time, 2000);
    const size_t dropped = clockDrops.size();
    ASSERT_TRUE(until(
        [&] {
            auto falling = clocks();
            return falling.size() > 0 && runtime->now() > clockDrops[dropped - 1] &&
                   board()->moving(falling.front().get()) && falling.front()->y() < 100;
        },
        4000));
    board()->tray()->setX(std::clamp(clocks().front()->x(), 400.0, 886.0));
    forget();
    ASSERT_TRUE(
        until([&] { return !soundsPlayed().empty() && soundsPlayed().back() == MiniGameView::SOUND_ADD_TIME; }, 2000));
    EXPECT_EQ(view()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 3);
}

// ---- the clocks ----

TEST_F(GameEightTest, TheFirstClockFallsAfter5600msOfPlayAndATouchAddsTheModelsTime) {
    runtime->click(640, 300);
    const int64_t pressed = runtime->now();
    ASSERT_TRUE(until([&] { return board()->thrown() == 1; }, 200));
    // No more balls in the tray's way; the ball of the first throw set the spacing.
    holdThrows();
    EXPECT_EQ(model().clockBaseDelay, 5600);
    // A pause of 2 s on the way is not counted.
    runtime->advance(1000);
    game->stop();
    runtime->advance(2000);
    game->resume();
    ASSERT_TRUE(until([&] { return !clocks().empty(); }, 7000));
    const int64_t play = runtime->now() - pressed - 2000;
    EXPECT_GE(play, 5600);
    EXPECT_LE(play, 5640);
    auto fall = clocks().front();
    EXPECT_EQ(board()->thingLayer()->getChildIndex(fall.get()), 0) << "behind the tray and the balls";
    EXPECT_GE(fall->x(), 290);
    EXPECT_LE(fall->x(), 970);
    EXPECT_NEAR(fall->y(), -10, 15);
    // The tray under it: touched on its way down, the clock adds 5 s and shrinks away.
    board()->tray()->setX(std::clamp(fall->x(), 400.0, 886.0));
    const int before = clock();
    const int64_t readAt = runtime->now();
    ASSERT_TRUE(until([&] { return view()->timeAddPlaying(); }, 2000));
    EXPECT_EQ(soundsPlayed().back(), MiniGameView::SOUND_ADD_TIME);
    EXPECT_EQ(view()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 6);
    EXPECT_FALSE(board()->moving(fall.get())) << "its fall stops";
    const double caughtAt = fall->y();
    EXPECT_LT(caughtAt, 700);
    runtime->advance(40);
    EXPECT_NEAR(clock(), before - (runtime->now() - readAt) + 5000, 45) << "the 5 s are on the round clock";
    EXPECT_LT(fall->scaleX(), 1);
    EXPECT_DOUBLE_EQ(fall->y(), caughtAt);
    runtime->advance(400);
    EXPECT_FALSE(fall->parent());
    EXPECT_EQ(board()->currentScore(), 0) << "clocks score nothing";
}

TEST_F(GameEightTest, AClockMissedFallsThroughAndIsGoneAndTheNextComesAfterTheSpacing) {
    runtime->click(640, 300);
    ASSERT_TRUE(until([&] { return !clocks().empty(); }, 7000));
    auto clock = clocks().front();
    const int64_t first = runtime->now();
    const double x = clock->x();
    board()->tray()->setX(x < 640 ? 886 : 400);
    if (std::abs(x - trayX()) < 200) GTEST_SKIP() << "a clock in the middle cannot be missed";
    holdThrows();
    ASSERT_TRUE(until([&] { return !clock->parent(); }, 2100));
    EXPECT_GE(runtime->now() - first, 1980);
    EXPECT_DOUBLE_EQ(clock->y(), 820);
    EXPECT_FALSE(view()->timeAddPlaying());
    ASSERT_TRUE(until([&] { return !clocks().empty(); }, 6000));
    EXPECT_NEAR(static_cast<double>(runtime->now() - first), model().clockBaseDelay, 25);
}

TEST_F(GameEightTest, TheTickThatEndsTheRoundDropsNoClock) {
    runtime->click(640, 300);
    ASSERT_TRUE(until([&] { return board()->thrown() == 1; }, 200));
    holdThrows();
    runtime->advance(19700);
    ASSERT_TRUE(sentOf(ConstVar::GAME_OVER).empty());
    // From now on a clock is due at every tick.
    model().clockBaseDelay = 0;
    size_t atTimeOut = 0;
    auto c = game->addEventListener(ConstVar::GAME_OVER, [&](engine::Event&) { atTimeOut = clocks().size(); });
    runtime->advance(400);
    c.disconnect();
    ASSERT_EQ(sentOf(ConstVar::GAME_OVER).size(), 1u);
    EXPECT_GT(atTimeOut, 5u) << "the ticks before it each dropped one";
    EXPECT_EQ(clocks().size(), atTimeOut);
}

// ---- pause and the tweens of the round ----

TEST_F(GameEightTest, APauseHoldsTheBallsAndClocksWhereTheyAreAndTheWaitCountsThePause) {
    runtime->click(640, 300);
    ASSERT_TRUE(until([&] { return !clocks().empty(); }, 7000));
    runtime->advance(300);
    const int thrown = board()->thrown();
    game->stop();
    std::vector<std::pair<double, double>> where;
    for (auto& t : board()->thingLayer()->children()) where.push_back({t->x(), t->y()});
    runtime->advance(3000);
    EXPECT_EQ(board()->thrown(), thrown);
    for (size_t i = 0; i < where.size(); ++i) {
        EXPECT_DOUBLE_EQ(board()->thingLayer()->getChildAt(static_cast<int>(i))->x(), where[i].first);
        EXPECT_DOUBLE_EQ(board()->thingLayer()->getChildAt(static_cast<int>(i))->y(), where[i].second);
    }
    game->resume();
    runtime->advance(25);
    EXPECT_EQ(board()->thrown(), thrown + 1) << "the wait ran on through the pause: a ball at the first tick";
    runtime->advance(100);
    bool moved = false;
    for (size_t i = 0; i < where.size() && i < static_cast<size_t>(board()->thingLayer()->numChildren()); ++i)
        moved |= board()->thingLayer()->getChildAt(static_cast<int>(i))->y() != where[i].second;
    EXPECT_TRUE(moved);
}

TEST_F(GameEightTest, TheTweenTableHoldsOnlyWhatIsMoving) {
    runtime->click(640, 300);
    for (int i = 0; i < 400; ++i) {
        runtime->advance(37);
        // Every ball and every falling clock moves by one tween of the table until it is gone; a
        // caught clock's shrink is not among them, nor is anything that has arrived.
        size_t moving = 0;
        for (auto& t : board()->thingLayer()->children()) moving += board()->moving(t.get());
        EXPECT_EQ(board()->runningTweens(), moving) << "at " << i;
        if (i % 25 == 0) {  // catches, clocks and tray moves on the way
            hold(i % 50 == 0);
            runtime->advance(200);
            lift(i % 50 == 0);
        }
    }
    EXPECT_LT(board()->runningTweens(), 8u);
}

TEST_F(GameEightTest, DestroyEndsEveryFlightFallAndTheTraysStop) {
    hold(true);
    ASSERT_TRUE(until([&] { return !clocks().empty(); }, 7000));
    lift(true);
    auto old = board();
    auto layer = old->thingLayer();
    std::vector<engine::DisplayObjectPtr> moving(layer->children().begin(), layer->children().end());
    game->dispose();
    forget();
    EXPECT_EQ(old->numChildren(), 0);
    EXPECT_EQ(old->runningTweens(), 0u);
    std::vector<std::pair<double, double>> where;
    for (auto& t : moving) where.push_back({t->x(), t->y()});
    runtime->advance(3000);
    for (size_t i = 0; i < moving.size(); ++i) {
        EXPECT_DOUBLE_EQ(moving[i]->x(), where[i].first);
        EXPECT_DOUBLE_EQ(moving[i]->y(), where[i].second);
    }
    runtime->leave();
    runtime->advance(500);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(GameEightTest, ANewRoundWaitsTheLastWaitOfTheRoundBefore) {
    runtime->click(640, 300);
    ASSERT_TRUE(until([&] { return board()->thrown() == 3; }));
    const int carried = model().thingDelay;
    ASSERT_GE(carried, 840);
    game->dispose();
    game->start();
    ASSERT_TRUE(board()->built());
    EXPECT_EQ(board()->thrown(), 0);
    runtime->click(640, 300);
    const int64_t pressed = runtime->now();
    ASSERT_TRUE(until([&] { return board()->thrown() == 1; }, 1200));
    EXPECT_GE(runtime->now() - pressed, carried);
    EXPECT_LE(runtime->now() - pressed, carried + 25);
    EXPECT_EQ(balls().front()->linkage(), "com.game_8.thing_1") << "from ball 0 on the table again";
}

}  // namespace
}  // namespace zorvik::game_8
