// game_14's rules: the still world before the first press, the flap and gravity, the pairs and
// their clocks on the world tick, scoring as an upper pillar passes the chick, the crash on a pillar
// or the ground with its sounds and flash, the set-back and the blink, the pause of the world, and
// pillars coming back from the pool the right way up.
#include "Game14Board.h"

#include <engine/Shape.h>

#include <cmath>
#include <string>
#include <tuple>

namespace zorvik::game_14 {
namespace {

class GameFourteenTest : public ::testing::Test, public testing::Game14Board {
protected:
    void SetUp() override { begin(); }
    // Arranges `pillar` (of the first pair) right on the chick, the other one far off.
    void putOnChick(const engine::MovieClipPtr& upper, const engine::MovieClipPtr& lower) {
        // The pair moves 8 px before the test: its left edge lands on the chick's x (not passed yet).
        upper->setX(GameView::CHICK_X + GameView::PILLAR_MOVE_SPEED);
        lower->setX(upper->x());
        placeGap(upper, lower, board()->chick()->y() + 100);
    }
    // Flies to the first pair and crashes on it in the next tick.
    void crashOnPillar() {
        int phase = 0;
        fly(10, phase);
        auto [upper, lower] = pairs()[0];
        putOnChick(upper, lower);
        runTicks(1);
        ASSERT_TRUE(board()->isHit());
    }
    static std::vector<std::string> passEvents(int score) {
        return {"game_score_change " + std::to_string(score), "send_new_count 140001 1 save",
                "send_new_count 140002 1 save", "send_new_count 140003 " + std::to_string(score) + " round"};
    }
};

TEST_F(GameFourteenTest, BeforeTheFirstPressNothingMovesAndThePressFlapsAndStartsTheClock) {
    auto chick = board()->chick();
    runtime->advance(3000);
    EXPECT_EQ(ticks, 100) << "the world timer runs from the build";
    EXPECT_EQ(chick->x(), 439);
    EXPECT_EQ(chick->y(), 411);
    EXPECT_EQ(chick->currentFrame(), 1);
    EXPECT_EQ(board()->pillarLayer()->numChildren(), 0);
    EXPECT_EQ(board()->roadLayer()->getChildAt(0)->x(), 0);
    EXPECT_EQ(board()->roadLayer()->getChildAt(1)->x(), 1280);
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
    // A press on a button neither flaps nor starts anything.
    tapButton(board()->stopButton());
    game->resume();
    runTicks(3);
    EXPECT_EQ(chick->y(), 411);
    EXPECT_EQ(board()->chickSpeed(), 0);

    press();
    EXPECT_TRUE(board()->isClicked());
    EXPECT_EQ(board()->chickSpeed(), -32) << "the flap takes effect at the next move";
    EXPECT_EQ(chick->y(), 411);
    runTicks(1);
    EXPECT_EQ(chick->y(), 411 - 32);
    EXPECT_EQ(board()->roadLayer()->getChildAt(0)->x(), -8);
    EXPECT_EQ(board()->roadLayer()->getChildAt(1)->x(), 1272);
    runtime->advance(1000);
    EXPECT_LT(clock(), 20000);
}

TEST_F(GameFourteenTest, AFlapRises144PxOverEightMovesThenTheChickFallsEverFaster) {
    press();
    std::vector<double> ys;
    for (int i = 0; i < 11; ++i) {
        runTicks(1);
        ys.push_back(board()->chick()->y());
    }
    const std::vector<double> expected{379, 351, 327, 307, 291, 279, 271, 267, 267, 271, 279};
    EXPECT_EQ(ys, expected);
    EXPECT_EQ(411 - ys[7], 144);
    // While it rises it turns back to level; falling, it turns down by 0.3 degrees per px of speed.
    EXPECT_NEAR(board()->chick()->rotation(), (0 + 4 + 8) * 0.3, 1e-9);
    // Falling long enough, it turns at most 90 degrees.
    board()->chick()->setRotation(89);
    runTicks(1);
    EXPECT_EQ(board()->chick()->rotation(), 90);
}

TEST_F(GameFourteenTest, AFlapNearTheTopOnlyStopsTheChick) {
    struct Case {
        double y;
        int speedAfterFlap;
    };
    press();
    runTicks(12);  // falling at +16 by now
    ASSERT_GT(board()->chickSpeed(), 0);
    for (auto [y, speed] : {Case{49, 0}, Case{10, 0}, Case{50, -32}, Case{300, -32}}) {
        board()->chick()->setY(y);
        press();
        EXPECT_EQ(board()->chickSpeed(), speed) << "flap at y " << y;
        runTicks(1);
        EXPECT_EQ(board()->chick()->y(), y + speed) << "flap at y " << y;
        runTicks(3);
    }
}

TEST_F(GameFourteenTest, TheFirstPairComesOnTick10AndScoresOnTick127) {
    int phase = 0;
    fly(9, phase);
    EXPECT_EQ(board()->pillarLayer()->numChildren(), 0);
    fly(1, phase);
    ASSERT_EQ(pairs().size(), 1u);
    auto [upper, lower] = pairs()[0];
    EXPECT_EQ(upper->x(), 1372) << "made at 1380 and moved in the same tick";
    EXPECT_EQ(lower->x(), 1372);
    EXPECT_EQ(upper->scaleY(), -1);
    EXPECT_EQ(lower->scaleY(), 1);
    EXPECT_TRUE(upper->cacheAsBitmap());
    EXPECT_NEAR(lower->y(), upper->y() + 2 * upper->height() + 450, 1e-9);
    EXPECT_EQ(board()->pillarCount(), 1);
    EXPECT_EQ(board()->pillarXCount(), 0);

    forget();
    fly(126 - 10, phase);
    EXPECT_EQ(upper->x(), 444);
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_TRUE(sent.empty());
    fly(1, phase);
    EXPECT_EQ(upper->x(), 436);
    EXPECT_EQ(board()->currentScore(), 1);
    EXPECT_TRUE(GameView::isScored(upper));
    EXPECT_FALSE(GameView::isScored(lower));
    EXPECT_EQ(sent, passEvents(1));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_SFX_POINT});
    // Scored once; the next pair, 60 ticks behind, scores the second point.
    forget();
    fly(59, phase);
    EXPECT_TRUE(sent.empty());
    fly(1, phase);
    EXPECT_EQ(sent, passEvents(2));
    EXPECT_FALSE(board()->isHit()) << "the chick flew through both gaps";
}

TEST_F(GameFourteenTest, PairsComeEvery60TicksAndLeaveAtTheLeftEdgeIntoThePool) {
    int phase = 0;
    std::vector<int> madeOn;
    engine::MovieClipPtr firstUpper, firstLower;
    int firstGone = 0;
    for (int t = 1; t <= 400; ++t) {
        if (t == 11) std::tie(firstUpper, firstLower) = pairs()[0];
        const int before = board()->pillarCount();
        fly(1, phase);
        if (board()->pillarCount() > before) madeOn.push_back(t);
        const auto p = pillars();
        for (size_t i = 0; i < p.size(); ++i) {
            // Upper pillars (flipped) at the even places, in the order the pairs came.
            ASSERT_EQ(p[i]->scaleY(), i % 2 == 0 ? -1 : 1) << "tick " << t << " place " << i;
            ASSERT_GE(p[i]->x(), -p[i]->width()) << "a pillar past the left edge is gone";
        }
        if (firstUpper && !firstGone && !firstUpper->parent()) {
            firstGone = t;
            EXPECT_FALSE(firstLower->parent()) << "a pair leaves together";
            EXPECT_EQ(Pool::getInstance().size(), 2u);
        }
    }
    EXPECT_EQ(madeOn, (std::vector<int>{10, 70, 130, 190, 250, 310, 370}));
    EXPECT_EQ(board()->currentScore(), 5);
    // The first pair left in the tick its x fell below minus the pillar's width.
    const double w = firstUpper->width();
    EXPECT_EQ(firstGone, 10 + static_cast<int>(std::floor((1380 - 8 + w) / 8)) + 1);
    // Four pairs left, three new ones came from the pool: the first pair came back as the pair of
    // tick 250, each pillar in its own place.
    EXPECT_EQ(Pool::getInstance().size(), 2u);
    ASSERT_EQ(pairs().size(), 3u);
    EXPECT_EQ(pairs()[0].first, firstUpper);
    EXPECT_EQ(pairs()[0].second, firstLower);
}

TEST_F(GameFourteenTest, EveryThirdPairCarriesAClockWorthFiveSeconds) {
    int phase = 0;
    fly(130, phase);  // the third pair came on this tick
    ASSERT_EQ(pairs().size(), 3u);
    ASSERT_EQ(board()->clockLayer()->numChildren(), 1);
    auto clockItem = board()->clockLayer()->getChildAt(0);
    auto upper = pairs()[2].first;
    EXPECT_EQ(clockItem->x(), upper->x());
    EXPECT_EQ(clockItem->y(), upper->y() + upper->height() + 225) << "the middle of its gap";
    EXPECT_EQ(clockItem->y(), OPEN_TOP + 225);
    // Flying through the gap takes it: 5 s on the clock and the time-added clip at (600, 120).
    forget();
    int before = clock();
    for (int guard = 0; guard < 200 && board()->clockLayer()->numChildren() > 0; ++guard) {
        before = clock();
        fly(1, phase);
    }
    ASSERT_EQ(board()->clockLayer()->numChildren(), 0);
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 1);
    ASSERT_TRUE(board()->timeAddClip());
    EXPECT_EQ(board()->timeAddClip()->x(), 600);
    EXPECT_EQ(board()->timeAddClip()->y(), 120);
    EXPECT_EQ(board()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 6);
    runtime->advance(30);
    EXPECT_GT(clock(), before + 4900);
    // Clocks on the 6th and 9th pairs, none on the others.
    std::vector<int> clocksOn;
    for (int guard = 0; guard < 600 && board()->pillarCount() < 10; ++guard) {
        const int had = board()->pillarCount();
        fly(1, phase);
        if (board()->pillarCount() > had && board()->clockLayer()->numChildren() > 0) {
            auto newest = board()->clockLayer()->getChildAt(board()->clockLayer()->numChildren() - 1);
            if (newest->x() == pairs().back().first->x()) clocksOn.push_back(board()->pillarCount());
        }
    }
    EXPECT_EQ(clocksOn, (std::vector<int>{6, 9}));
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 2) << "the 6th pair's clock taken too";
}

TEST_F(GameFourteenTest, AClockMissedLeavesAtTheLeftEdge) {
    int phase = 0;
    fly(131, phase);
    ASSERT_EQ(board()->clockLayer()->numChildren(), 1);
    auto missed = board()->clockLayer()->getChildAt(0);
    missed->setY(-300);  // far above the chick's way
    const double w = missed->width();
    int left = 0;
    for (int guard = 0; guard < 400 && missed->parent(); ++guard) {
        fly(1, phase);
        if (missed->parent()) left = static_cast<int>(missed->x());
    }
    EXPECT_FALSE(missed->parent());
    EXPECT_GE(left, -w) << "removed the tick its x fell below minus its width";
    EXPECT_LT(left - 8, -w);
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 0);
}

TEST_F(GameFourteenTest, APillarCrashAndAGroundFallDifferInWhatTheySendAndPlay) {
    struct Case {
        const char* name;
        bool pillar;
        int crashCounts;
        int drops;
    };
    for (auto [name, pillar, crashCounts, drops] : {Case{"ground", false, 0, 0}, Case{"pillar", true, 1, 1}}) {
        game->dispose();
        game->start();
        hookTicks();
        int phase = 0;
        fly(10, phase);  // the first pair is there
        auto [upper, lower] = pairs()[0];
        if (pillar) putOnChick(upper, lower);
        forget();
        // No more flaps: the chick falls to the ground (or is stopped by the pillar first).
        int crashTick = 0, landTick = 0;
        for (int t = 1; t <= 60 && !landTick; ++t) {
            runTicks(1);
            if (!crashTick && !board()->canClick()) {
                crashTick = t;
                EXPECT_EQ(flashes(), 1) << name;
                EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_SFX_HIT}) << name;
                EXPECT_EQ(board()->isHit(), pillar) << name;
                EXPECT_EQ(board()->isChickStartDrop(), pillar) << name;
            }
            if (board()->isRecover()) landTick = t;
        }
        ASSERT_GT(landTick, 0) << name;
        EXPECT_EQ(board()->chick()->y(), 640) << name;
        EXPECT_EQ(landTick > crashTick, pillar) << name << ": a pillar crash drops the chick to the ground";
        runtime->advance(400);
        EXPECT_EQ(sentOf("send_new_count"), std::vector<std::string>(crashCounts, "send_new_count 140004 1 save"))
            << name;
        EXPECT_EQ(plays(GameView::SOUND_SFX_HIT), 1) << name;
        EXPECT_EQ(plays(GameView::SOUND_DROP), drops) << name;
        EXPECT_EQ(flashes(), 0) << name << ": the flash faded and went";
        EXPECT_EQ(board()->currentScore(), 0) << name;
    }
}

TEST_F(GameFourteenTest, TheDropSoundFollowsAPillarCrashBy250Ms) {
    forget();
    crashOnPillar();
    EXPECT_EQ(plays(GameView::SOUND_SFX_HIT), 1);
    // The flash stands at full white, then fades in 0.1 s.
    ASSERT_EQ(flashes(), 1);
    auto white = board()->flashLayer()->getChildAt(0);
    auto bounds = white->getBounds(&runtime->stage());
    EXPECT_EQ(bounds.width, 1280);
    EXPECT_EQ(bounds.height, 800);
    runtime->advance(240);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 0);
    runtime->advance(20);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 1);
}

TEST_F(GameFourteenTest, DestroyCancelsTheDelayedDropSound) {
    crashOnPillar();
    forget();
    runtime->advance(100);
    game->dispose();
    runtime->advance(1000);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 0);
}

TEST_F(GameFourteenTest, AChickThatComesDownOnTheGroundBesideAPillarMakesNoPillarCrash) {
    int phase = 0;
    fly(10, phase);
    auto [upper, lower] = pairs()[0];
    // Falling without flaps: in the tick before it would reach the ground, a lower pillar is put
    // where the chick will lie, its top just below the chick's box now.
    forget();
    bool arranged = false;
    for (int t = 0; t < 60 && !board()->isRecover(); ++t) {
        const double next = board()->chick()->y() + board()->chickSpeed();
        if (!arranged && next >= 640) {
            const auto box = board()->hitBox()->getBounds(&runtime->stage());
            const double top = box.y + box.height + 1;
            upper->setX(GameView::CHICK_X + 8);
            lower->setX(upper->x());
            placeGap(upper, lower, top - 450);
            arranged = true;
        }
        runTicks(1);
    }
    ASSERT_TRUE(arranged);
    ASSERT_TRUE(board()->isRecover());
    EXPECT_TRUE(lower->hitTestObject(*board()->hitBox())) << "the chick lies against the pillar";
    runtime->advance(400);
    EXPECT_TRUE(sentOf("send_new_count").empty());
    EXPECT_EQ(plays(GameView::SOUND_SFX_HIT), 1);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 0);
    EXPECT_FALSE(board()->isHit());
}

TEST_F(GameFourteenTest, DuringACrashPressesDoNothingAndTheWorldStandsWhileTheClockRuns) {
    int phase = 0;
    fly(50, phase);  // the first pair is on its way
    auto [upper, lower] = pairs()[0];
    const double x = upper->x();
    const double roadX = board()->roadLayer()->getChildAt(0)->x();
    // The next flap does not come: the chick falls to the ground.
    for (int guard = 0; guard < 60 && board()->canClick(); ++guard) runTicks(1);
    ASSERT_TRUE(board()->isRecover());
    const double xAtCrash = upper->x();
    const int countAtCrash = board()->pillarXCount();
    const int clockAtCrash = clock();
    const int speed = board()->chickSpeed();
    press();
    EXPECT_EQ(board()->chickSpeed(), speed) << "no lift is set";
    // Four ticks on the ground and 24 ticks of blinking.
    runTicks(27);
    EXPECT_EQ(upper->x(), xAtCrash);
    EXPECT_EQ(board()->roadLayer()->getChildAt(0)->x(), roadX - (x - xAtCrash));
    EXPECT_EQ(board()->pillarXCount(), countAtCrash);
    EXPECT_EQ(board()->pillarCount(), 1);
    EXPECT_LT(clock(), clockAtCrash - 700) << "the round clock runs on";
}

TEST_F(GameFourteenTest, FourTicksAfterLandingTheChickIsSetBackAndBlinks) {
    struct Case {
        const char* name;
        double distance;  // of the first pair's x from the chick's, when it is set back; none: far off
        bool intoGap;
    };
    const Case cases[] = {{"no pillar near", 600, false},
                          {"pillar ahead", 100, true},
                          {"pillar behind", -139, true},
                          {"at 140 px", 140, false},
                          {"right at the chick", 0, false}};
    for (const auto& c : cases) {
        game->dispose();
        game->start();
        hookTicks();
        int phase = 0;
        fly(10, phase);
        auto [upper, lower] = pairs()[0];
        placeGap(upper, lower, 220);
        int landed = -1;
        for (int t = 0; t < 60 && landed < 0; ++t) {
            runTicks(1);
            if (board()->isRecover()) landed = t;
        }
        ASSERT_GE(landed, 0) << c.name;
        upper->setX(GameView::CHICK_X + c.distance);
        lower->setX(upper->x());
        runTicks(3);
        EXPECT_EQ(board()->recoverCount(), 4) << c.name;
        EXPECT_EQ(board()->chick()->y(), 640) << c.name;
        EXPECT_FALSE(board()->blinking()) << c.name;
        runTicks(1);
        EXPECT_FALSE(board()->isRecover()) << c.name;
        EXPECT_EQ(board()->chick()->rotation(), 0) << c.name;
        EXPECT_EQ(board()->chick()->y(), c.intoGap ? 220 + 225 : 411) << c.name;
        EXPECT_TRUE(board()->blinking()) << c.name;
        EXPECT_FALSE(board()->canClick()) << c.name;

        // The blink: six legs of 0.12 s, ending fully shown; the chick hangs still meanwhile.
        const double y = board()->chick()->y();
        runtime->advance(120);
        EXPECT_LT(board()->chick()->alpha(), 0.05) << c.name;
        press();
        runtime->advance(560);
        EXPECT_TRUE(board()->blinking()) << c.name;
        EXPECT_EQ(board()->chick()->y(), y) << c.name;
        runtime->advance(60);
        EXPECT_FALSE(board()->blinking()) << c.name;
        EXPECT_EQ(board()->chick()->alpha(), 1) << c.name;
        EXPECT_TRUE(board()->canClick()) << c.name;
        EXPECT_FALSE(board()->isHit()) << c.name;
        // From rest: the press during the blink gave no lift.
        EXPECT_EQ(board()->chickSpeed(), 0) << c.name;
        const double at = board()->chick()->y();
        runTicks(2);
        EXPECT_EQ(board()->chick()->y(), at + 0 + 4) << c.name;
    }
}

TEST_F(GameFourteenTest, APauseHoldsTheWorldTheBlinkAndTheChicksAnimationButNotTheFlashOrTheDrop) {
    auto anim = std::dynamic_pointer_cast<engine::MovieClip>(board()->chick()->getChildAt(0));
    ASSERT_TRUE(anim);
    ASSERT_TRUE(anim->isPlaying());
    crashOnPillar();
    forget();
    const double y = board()->chick()->y();
    game->stop();
    const int frame = anim->currentFrame();
    const int at = ticks;
    runtime->advance(1000);
    EXPECT_EQ(ticks, at) << "the world timer stands";
    EXPECT_EQ(board()->chick()->y(), y);
    EXPECT_EQ(anim->currentFrame(), frame);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 1) << "the drop sound is not held";
    EXPECT_EQ(flashes(), 0) << "nor the flash";
    game->resume();
    EXPECT_TRUE(anim->isPlaying());
    for (int guard = 0; guard < 60 && !board()->blinking(); ++guard) runTicks(1);
    ASSERT_TRUE(board()->blinking());
    runtime->advance(300);
    game->stop();
    const double alpha = board()->chick()->alpha();
    runtime->advance(2000);
    EXPECT_TRUE(board()->blinking());
    EXPECT_EQ(board()->chick()->alpha(), alpha);
    game->resume();
    runtime->advance(440);
    EXPECT_FALSE(board()->blinking()) << "0.72 s of blinking in all";
    EXPECT_TRUE(board()->canClick());
}

TEST_F(GameFourteenTest, PooledPillarsComeBackTheRightWayUpInTheNextRound) {
    int phase = 0;
    fly(400, phase);
    ASSERT_GE(Pool::getInstance().size(), 2u);
    // The pair that left last: its lower pillar went in first, its upper one on top.
    auto& pool = Pool::getInstance();
    auto top = pool.pop(PILLAR_CLASS);
    auto next = pool.pop(PILLAR_CLASS);
    EXPECT_EQ(top->scaleY(), -1);
    EXPECT_TRUE(GameView::isScored(top));
    EXPECT_EQ(next->scaleY(), 1);
    // Put back as a round would leave them, but both flipped: the lower place must still stand up.
    next->setScaleY(-1);
    next->set("isSocred", true);
    next->setCacheAsBitmap(false);
    pool.push(next);
    pool.push(top);
    const size_t had = pool.size();

    game->dispose();
    EXPECT_EQ(pool.size(), had) << "pillars still on the playfield are not pushed";
    game->start();
    hookTicks();
    phase = 0;
    fly(10, phase);
    ASSERT_EQ(pairs().size(), 1u);
    auto [upper, lower] = pairs()[0];
    EXPECT_EQ(upper, top) << "the same instance serves the next round";
    EXPECT_EQ(lower, next);
    EXPECT_EQ(upper->scaleY(), -1);
    EXPECT_EQ(lower->scaleY(), 1);
    for (auto& p : {upper, lower}) {
        EXPECT_FALSE(GameView::isScored(p));
        EXPECT_TRUE(p->cacheAsBitmap());
        EXPECT_EQ(p->x(), 1372);
    }
    EXPECT_EQ(pool.size(), had - 2);
}

TEST_F(GameFourteenTest, AnEmptyPoolMakesPillarsFromTheClassTable) {
    drainPool();
    auto a = Pool::getInstance().pop(PILLAR_CLASS);
    auto b = Pool::getInstance().pop(PILLAR_CLASS);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->linkage(), GameView::PILLAR_MC);
    EXPECT_EQ(Pool::getInstance().size(), 0u);
}

}  // namespace
}  // namespace zorvik::game_14
