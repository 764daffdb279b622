// game_11's rules: the still road before the first press, the first tick, the groups (lanes, clocks
// and arrows, the second obstacle, the obstacles' pictures by distance), the lane buttons, touches
// (only in the chick's lane exactly), hits, clocks and arrows with the road's three states, the
// scrolling panels, the pool of road segments, and the pause.
#include "../pattern/MiniGameFixture.h"

#include <engine/MovieClip.h>
#include <engine/Timer.h>

#include "game/miniGame/game_11/GameEleven.h"
#include "game/miniGame/game_11/model/GameModel.h"
#include "game/miniGame/game_11/utils/Pool.h"
#include "game/miniGame/game_11/view/GameView.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <set>

namespace zorvik::game_11 {
namespace {

using zorvik::testing::MiniGameTest;
using RoadState = GameView::RoadState;

class GameElevenTest : public MiniGameTest<GameEleven, GameView> {
protected:
    void SetUp() override { newRound(); }
    // A fresh view (the first one, or a replay's), its move ticks counted.
    void newRound() {
        if (!game) take(std::make_shared<GameEleven>());
        else {
            game->dispose();
            game->start();
        }
        ASSERT_TRUE(board());
        ASSERT_TRUE(board()->built());
        ticks = 0;
        unsortedTicks = 0;
        // Right after the view's own tick, before the frame moves anything: the road layer is
        // ordered by y, the smallest furthest back (a group made in this tick, still off the stage
        // at its right, is put in order at the next).
        tickCount = board()->moveTimer()->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) {
            ++ticks;
            std::vector<double> ys;
            for (auto& c : board()->roadLayer()->children())
                if (c->x() <= GameView::ENTRY_X) ys.push_back(c->y());
            if (!std::is_sorted(ys.begin(), ys.end())) ++unsortedTicks;
        });
    }
    // Runs the road `n` move ticks on (the view's own tick runs before the count's).
    void runTicks(int n) {
        const int until = ticks + n;
        for (int guard = 0; ticks < until && guard < n * GameView::MOVE_MS + 100; ++guard) runtime->advance(1);
        ASSERT_EQ(ticks, until);
    }
    // The road's state and the speeds of the road, the roadside and the panels.
    void expectSpeeds(RoadState state, double road, double roadside, double panel) {
        EXPECT_EQ(board()->roadState(), state);
        EXPECT_EQ(board()->roadSpeed(), road);
        EXPECT_EQ(board()->roadsideSpeed(), roadside);
        EXPECT_EQ(board()->panelSpeed(), panel);
    }
    // The first press, on the sky: the clock starts and the chick rides.
    void ride() {
        tap(640, 150);
        ASSERT_TRUE(board()->isClicked());
    }
    void press(const engine::MovieClipPtr& button) { tapButton(button); }
    engine::MovieClipPtr firstObstacle() {
        for (auto& e : board()->roadElements())
            if (GameView::isObstacle(e)) return e;
        return nullptr;
    }
    engine::MovieClipPtr addArrow(double x, double y) {
        auto arrow = engine::library().make(GameView::ADD_SPEED_MC);
        arrow->setPosition(x, y);
        board()->arrowLayer()->addChild(arrow);
        return arrow;
    }
    static int playingCopies(const std::string& sound) {
        int n = 0;
        for (auto& r : engine::sound::played()) {
            auto ch = r.channel.lock();
            if (r.linkage == sound && ch && ch->playing()) ++n;
        }
        return n;
    }
    static int laneOf(double y) {
        for (int i = 0; i < 3; ++i)
            if (GameView::LANE_Y[i] == y) return i;
        return -1;
    }

    int ticks = 0;
    int unsortedTicks = 0;
    engine::Connection tickCount;
};

TEST_F(GameElevenTest, TheRoadStandsStillUntilTheFirstPressThenTheFirstTickMakesAGroupAndAnItem) {
    auto b = board();
    EXPECT_EQ(b->chick()->currentFrame(), 1);
    EXPECT_EQ(b->chick()->x(), GameView::CHICK_X);
    EXPECT_EQ(b->chick()->y(), GameView::LANE_Y[1]);
    ASSERT_EQ(b->segmentLayer()->numChildren(), GameView::START_SEGMENTS);
    for (int i = 0; i < GameView::START_SEGMENTS; ++i) {
        EXPECT_EQ(b->segmentLayer()->getChildAt(i)->x(), 200 * i);
        EXPECT_EQ(b->segmentLayer()->getChildAt(i)->y(), GameView::ROAD_Y);
    }
    EXPECT_EQ(b->fast1()->x(), 1280);
    EXPECT_EQ(b->fast2()->x(), 0);
    runtime->advance(2000);
    EXPECT_EQ(ticks, 100) << "the move timer runs from the build";
    EXPECT_TRUE(b->roadElements().empty());
    EXPECT_EQ(b->itemLayer()->numChildren(), 0);
    EXPECT_EQ(b->segmentLayer()->getChildAt(0)->x(), 0);
    EXPECT_TRUE(sent.empty());

    ride();
    EXPECT_EQ(b->chick()->currentFrame(), 2) << "the first press puts the chick on its riding frame";
    forget();
    runTicks(1);
    EXPECT_EQ(sent, std::vector<std::string>{"game_score_change 0"});
    ASSERT_EQ(b->roadElements().size(), 1u) << "the first group: one obstacle";
    auto o = b->roadElements()[0];
    EXPECT_EQ(o->x(), 1315);
    EXPECT_NE(laneOf(o->y()), -1);
    EXPECT_EQ(o->linkage(), "com.game_11.road_item_1");
    EXPECT_EQ(o->currentFrame(), 1);
    ASSERT_EQ(b->itemLayer()->numChildren(), 1);
    EXPECT_EQ(b->itemLayer()->getChildAt(0)->x(), 1330);
    EXPECT_EQ(b->itemLayer()->getChildAt(0)->y(), 288);
    EXPECT_EQ(b->segmentLayer()->getChildAt(0)->x(), -35);
    EXPECT_EQ(b->fast2()->x(), -8);
    EXPECT_EQ(b->distance(), 35);

    // One point about every 17 ticks: 17 x 35 = 595, 18 x 35 = 630.
    forget();
    runTicks(17);
    ASSERT_EQ(sent.size(), 17u) << "a score change at every tick, changed or not";
    EXPECT_EQ(sent[15], "game_score_change 0");
    EXPECT_EQ(sent[16], "game_score_change 1");
    EXPECT_EQ(b->currentScore(), 1);
}

TEST_F(GameElevenTest, GroupsTakeThreeDistinctLanesAndBringClocksAndArrowsOnSchedule) {
    // Every pair of draws gives three different lanes, and each lane comes first and second.
    std::set<int> asA, asB;
    for (double a = 0; a < 1; a += 0.05)
        for (double b : {0.0, 0.3, 0.49, 0.5, 0.99}) {
            auto p = GameView::planGroup(0, 0, a, b, 0.5);
            EXPECT_EQ(std::set<int>({p.laneA, p.laneB, p.laneC}).size(), 3u) << a << " " << b;
            asA.insert(p.laneA);
            asB.insert(p.laneB);
        }
    EXPECT_EQ(asA, std::set<int>({0, 1, 2}));
    EXPECT_EQ(asB, std::set<int>({0, 1, 2}));

    // The count of groups: a clock with the 7th, an arrow with the 8th (the count goes back to 1),
    // then clocks with 14, 21, 28 and arrows with 15, 22, 29.
    int made = 0;
    std::vector<int> clocks, arrows;
    for (int group = 1; group <= 30; ++group) {
        auto p = GameView::planGroup(made, 0, 0.5, 0.5, 0.5);
        made = p.count;
        if (p.extra == GameView::Extra::Clock) clocks.push_back(group);
        if (p.extra == GameView::Extra::Arrow) arrows.push_back(group);
    }
    EXPECT_EQ(clocks, (std::vector<int>{7, 14, 21, 28}));
    EXPECT_EQ(arrows, (std::vector<int>{8, 15, 22, 29}));

    // The same on the road: the round kept going with extra time.
    ride();
    game->addTime(20000);
    std::vector<std::string> seen;  // per group: "o", "oc" (a clock too), "oa" (an arrow too)
    engine::MovieClipPtr newest;
    size_t arrowsBefore = 0;
    for (int guard = 0; seen.size() < 15 && guard < 1500; ++guard) {
        runTicks(1);
        auto& list = board()->roadElements();
        if (list.empty() || list.back() == newest) continue;
        newest = list.back();
        std::string kind = "o";
        std::set<int> lanes;
        for (auto& e : list) {
            if (e->x() != newest->x()) continue;
            EXPECT_TRUE(lanes.insert(laneOf(e->y())).second) << "group " << seen.size() + 1 << ": one thing a lane";
            if (GameView::isClock(e)) kind += "c";
        }
        const auto& arrowsNow = board()->arrowLayer()->children();
        if (arrowsNow.size() > arrowsBefore && arrowsNow.back()->x() == newest->x()) {
            kind += "a";
            EXPECT_TRUE(lanes.insert(laneOf(arrowsNow.back()->y())).second) << "the arrow has a lane of its own";
        }
        arrowsBefore = arrowsNow.size();
        seen.push_back(kind);
    }
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_EQ(unsortedTicks, 0) << "the road layer is ordered by y at every tick";
    for (int g = 1; g <= 15; ++g)
        EXPECT_EQ(seen[g - 1], g == 7 || g == 14 ? "oc" : g == 8 || g == 15 ? "oa" : "o") << "group " << g;
}

TEST_F(GameElevenTest, FromFortyFiveThousandOneGroupInFiveBlocksASecondLane) {
    struct Case {
        double distance, draw;
        bool second;
    };
    for (auto [distance, draw, second] : {Case{44999, 0.0, false}, Case{30000, 0.19, false}, Case{45000, 0.19, true},
                                          Case{45000, 0.2, false}, Case{70000, 0.0, true}, Case{70000, 0.99, false}}) {
        auto p = GameView::planGroup(6, distance, 0.5, 0.5, draw);
        EXPECT_EQ(p.second, second) << distance << " draw " << draw;
        // With the clock of the 7th group and a second obstacle, all three lanes are full.
        EXPECT_EQ(p.extra, GameView::Extra::Clock);
    }
}

TEST_F(GameElevenTest, OnTheRoadSecondObstaclesComeOnlyFromFortyFiveThousandInTheFourthPicture) {
    ride();
    game->addTime(40000);
    // A chick held between two lanes runs into nothing: the road keeps its normal speed.
    board()->chick()->setY(GameView::LANE_Y[1] - 43);
    engine::MovieClipPtr newest;
    int groups = 0, doubles = 0, doublesEarly = 0;
    for (int guard = 0; board()->distance() < 60000 && guard < 2000; ++guard) {
        runTicks(1);
        auto& list = board()->roadElements();
        if (list.empty() || list.back() == newest) continue;
        newest = list.back();
        // The distance this group was made at (the tick's road speed is already in it).
        const double at = board()->distance();
        std::set<int> lanes;
        int obstacles = 0;
        for (auto& e : list) {
            if (e->x() != newest->x()) continue;
            EXPECT_TRUE(lanes.insert(laneOf(e->y())).second) << "at " << at;
            if (!GameView::isObstacle(e)) continue;
            ++obstacles;
            EXPECT_EQ(e->linkage(), GameView::obstacleFor(at)) << "at " << at;
        }
        ++groups;
        if (obstacles == 2) ++(at < GameView::SECOND_OBSTACLE_FROM ? doublesEarly : doubles);
    }
    EXPECT_GE(board()->distance(), 60000);
    EXPECT_GT(groups, 60);
    EXPECT_EQ(doublesEarly, 0);
    EXPECT_GT(doubles, 0) << "about one group in five from 45 000 on";
}

TEST_F(GameElevenTest, ObstaclesChangeWithTheDistance) {
    struct Case {
        double distance;
        int item;
    };
    for (auto [distance, item] : {Case{0, 1}, Case{14999, 1}, Case{15000, 2}, Case{29999, 2}, Case{30000, 3},
                                  Case{44999, 3}, Case{45000, 4}, Case{59999, 4}, Case{60000, 5}, Case{200000, 5}})
        EXPECT_EQ(GameView::obstacleFor(distance), "com.game_11.road_item_" + std::to_string(item)) << distance;
    struct Draw {
        double draw;
        int item;
    };
    for (auto [draw, item] :
         {Draw{0, 1}, Draw{0.0999, 1}, Draw{0.1, 2}, Draw{0.3, 4}, Draw{0.379, 4}, Draw{0.38, 5}, Draw{0.45, 6},
          Draw{0.749, 8}, Draw{0.75, 10}, Draw{0.899, 10}, Draw{0.9, 11}, Draw{0.9999, 11}})
        EXPECT_EQ(GameView::roadsideFor(draw), "com.game_11.item_" + std::to_string(item)) << draw;
}

TEST_F(GameElevenTest, LaneButtonsMoveOneLaneAndStopAtTheEdges) {
    auto b = board();
    auto chick = b->chick();
    // Up from the middle lane: a 0.2 s change.
    press(b->leftButton());
    EXPECT_EQ(plays(GameView::SOUND_DIR_CHANGE), 1);
    EXPECT_EQ(b->leftButton()->currentFrame(), 1) << "released again after the tap";
    EXPECT_TRUE(b->changingLane());
    runtime->advance(100);
    EXPECT_GT(chick->y(), GameView::LANE_Y[0]);
    EXPECT_LT(chick->y(), GameView::LANE_Y[1]);
    runtime->advance(150);
    EXPECT_EQ(chick->y(), GameView::LANE_Y[0]);
    // Up again in the top lane: only the sound.
    forget();
    press(b->leftButton());
    EXPECT_EQ(plays(GameView::SOUND_DIR_CHANGE), 1);
    EXPECT_FALSE(b->changingLane());
    runtime->advance(300);
    EXPECT_EQ(chick->y(), GameView::LANE_Y[0]);

    // The button shows pressed while held, released when the pointer comes up.
    auto box = b->rightButton()->getBounds(&runtime->stage());
    runtime->press(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(b->rightButton()->currentFrame(), 2);
    runtime->release(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(b->rightButton()->currentFrame(), 1);
    runtime->advance(300);
    EXPECT_EQ(chick->y(), GameView::LANE_Y[1]);

    // Two quick presses down from the middle: the second completes the first and does no more.
    forget();
    press(b->rightButton());
    runtime->advance(40);
    EXPECT_LT(chick->y(), GameView::LANE_Y[2]);
    press(b->rightButton());
    EXPECT_EQ(chick->y(), GameView::LANE_Y[2]) << "the first change done at once";
    EXPECT_FALSE(b->changingLane()) << "already in the bottom lane";
    EXPECT_EQ(plays(GameView::SOUND_DIR_CHANGE), 2);
    runtime->advance(300);
    EXPECT_EQ(chick->y(), GameView::LANE_Y[2]);
}

TEST_F(GameElevenTest, AChickBetweenLanesTouchesNothingAndWhatPassesCountsAsDodged) {
    // The obstacle in the lane the chick leaves, then in the one it goes to: it overlaps the chick
    // only while the chick is on its way.
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        newRound();
        ride();
        runTicks(1);
        auto o = firstObstacle();
        ASSERT_TRUE(o);
        press(board()->rightButton());
        runtime->advanceFrames(1);
        ASSERT_GT(board()->chick()->y(), GameView::LANE_Y[1]);
        ASSERT_LT(board()->chick()->y(), GameView::LANE_Y[2]);
        o->setPosition(GameView::CHICK_X + 35, GameView::LANE_Y[target]);
        forget();
        // Eight ticks (160 ms) on, it has passed the chick, which is still on its way.
        for (int t = 0; t < 8; ++t) {
            runTicks(1);
            EXPECT_EQ(board()->roadState(), RoadState::Normal);
            EXPECT_EQ(o->currentFrame(), 1);
        }
        EXPECT_LT(o->x(), GameView::CHICK_X - 100);
        EXPECT_LT(board()->chick()->y(), GameView::LANE_Y[2]);
        EXPECT_EQ(sentOf(ConstVar::SEND_NEW_COUNT), std::vector<std::string>{}) << "no hit";
        // It scrolls out: dodged, counted three ways.
        for (int guard = 0; o->parent() && guard < 20; ++guard) runTicks(1);
        runtime->advance(100);
        EXPECT_EQ(board()->chick()->y(), GameView::LANE_Y[2]);
        EXPECT_FALSE(o->parent());
        EXPECT_EQ(sentOf(ConstVar::SEND_NEW_COUNT),
                  (std::vector<std::string>{"send_new_count 110001 1 save", "send_new_count 110002 1 save",
                                            "send_new_count 110003 1 round"}));
        EXPECT_EQ(board()->dodgedCount(), 1);
    }
}

TEST_F(GameElevenTest, AnObstacleRunIntoSlowsTheRoadAndIsKnockedAway) {
    ride();
    runTicks(1);
    auto o = firstObstacle();
    ASSERT_TRUE(o);
    o->setPosition(GameView::CHICK_X + 35, GameView::LANE_Y[1]);
    forget();
    runTicks(1);
    EXPECT_EQ(sentOf(ConstVar::SEND_NEW_COUNT), std::vector<std::string>{"send_new_count 110004 1 save"});
    EXPECT_EQ(o->currentFrame(), 2);
    EXPECT_EQ(std::count(board()->roadElements().begin(), board()->roadElements().end(), o), 0)
        << "out of the list: it never counts as dodged";
    expectSpeeds(RoadState::Slowed, 20, 15, 6);
    // The next tick moves everything at the slowed speeds; twenty ticks from the hit, counting the
    // hit's own, the road is normal again.
    const double d = board()->distance();
    runTicks(1);
    EXPECT_EQ(board()->distance(), d + 20);
    runTicks(17);
    EXPECT_EQ(board()->roadState(), RoadState::Slowed);
    runTicks(1);
    EXPECT_EQ(board()->roadState(), RoadState::Normal);
    EXPECT_EQ(board()->roadSpeed(), 35);
    // The flight to (20, 50) took 0.5 s; then it is gone, and nothing counted it as dodged.
    runtime->advance(150);
    EXPECT_FALSE(o->parent());
    EXPECT_EQ(o->x(), GameView::KNOCK_X);
    EXPECT_EQ(o->y(), GameView::KNOCK_Y);
    EXPECT_EQ(sentOf(ConstVar::SEND_NEW_COUNT).size(), 1u);
}

TEST_F(GameElevenTest, ArrowContactRestartsTheBoostOnEveryTickAndPlaysOneCopyOfItsSound) {
    ride();
    runTicks(1);
    firstObstacle()->setX(100000);  // nothing else on the road
    auto arrow = addArrow(GameView::CHICK_X + 35, GameView::LANE_Y[1]);
    forget();
    int contact = 0;
    for (;;) {
        runTicks(1);
        if (!GameView::touches(*board()->chick(), *arrow)) break;
        ++contact;
        EXPECT_EQ(board()->roadState(), RoadState::Boosted);
        EXPECT_EQ(board()->roadSpeed(), 50);
        EXPECT_EQ(board()->stateTicks(), 1) << "restarted at every tick of contact";
        EXPECT_EQ(plays(GameView::SOUND_SPEED_UP), contact);
        EXPECT_LE(playingCopies(GameView::SOUND_SPEED_UP), 1) << "one copy at a time";
        ASSERT_LT(contact, 20);
    }
    EXPECT_GE(contact, 2) << "an arrow stays on the road: the contact lasts several ticks";
    EXPECT_TRUE(arrow->parent());
    // The boost runs out 40 ticks after the last contact, counting that tick.
    EXPECT_EQ(board()->stateTicks(), 2);
    runTicks(37);
    EXPECT_EQ(board()->roadState(), RoadState::Boosted);
    runTicks(1);
    expectSpeeds(RoadState::Normal, 35, 20, 8);
}

TEST_F(GameElevenTest, AHitDuringABoostSlowsTheRoadAndAnArrowDuringASlowDownBoostsIt) {
    ride();
    runTicks(1);
    auto o = firstObstacle();
    ASSERT_TRUE(o);
    o->setPosition(2000, GameView::LANE_Y[1]);
    auto arrow = addArrow(GameView::CHICK_X + 35, GameView::LANE_Y[1]);
    runTicks(1);
    ASSERT_EQ(board()->roadState(), RoadState::Boosted);
    board()->arrowLayer()->removeChild(arrow.get());
    runTicks(3);
    o->setPosition(GameView::CHICK_X + 50, GameView::LANE_Y[1]);
    runTicks(1);
    EXPECT_EQ(o->currentFrame(), 2);
    EXPECT_EQ(board()->roadState(), RoadState::Slowed);
    EXPECT_EQ(board()->roadSpeed(), 20);
    EXPECT_EQ(board()->stateTicks(), 1);
    addArrow(GameView::CHICK_X + 20, GameView::LANE_Y[1]);
    runTicks(1);
    EXPECT_EQ(board()->roadState(), RoadState::Boosted);
    EXPECT_EQ(board()->roadSpeed(), 50);
}

TEST_F(GameElevenTest, AClockRunIntoAddsFourSecondsAndShowsAboveIt) {
    ride();
    game->addTime(10000);
    runtime->advanceFrames(200);  // the runner's clip has played
    engine::MovieClipPtr item;
    for (int guard = 0; !item && guard < 400; ++guard) {
        runTicks(1);
        for (auto& e : board()->roadElements())
            if (GameView::isClock(e)) item = e;
    }
    ASSERT_TRUE(item) << "the seventh group brings one";
    EXPECT_EQ(board()->groupCount(), 7);
    EXPECT_EQ(item->linkage(), GameView::CLOCK_MC);
    // Put where the chick rides, alone on the road.
    for (auto& e : board()->roadElements())
        if (e != item) e->setX(3000);
    const double y = board()->chick()->y();
    item->setPosition(GameView::CHICK_X + board()->roadSpeed(), y);
    const int before = clock();
    forget();
    runTicks(1);
    EXPECT_FALSE(item->parent());
    EXPECT_EQ(std::count(board()->roadElements().begin(), board()->roadElements().end(), item), 0);
    EXPECT_TRUE(sentOf(ConstVar::SEND_NEW_COUNT).empty()) << "a clock counts for no achievement";
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{MiniGameView::SOUND_ADD_TIME});
    auto clip = board()->timeAddClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), board()->timeAddLayer().get());
    EXPECT_EQ(clip->x(), GameView::CHICK_X);
    EXPECT_EQ(clip->y(), y - 100);
    EXPECT_EQ(clip->child<engine::MovieClip>("mc_num")->currentFrame(), 5);
    runtime->advance(100);
    EXPECT_NEAR(clock(), before + 4000 - 120, 45);
}

TEST_F(GameElevenTest, ThePanelsWrapAsOneEndlessStrip) {
    ride();
    int wraps = 0;
    double last2 = board()->fast2()->x();
    for (int t = 0; t < 400; ++t) {
        runTicks(1);
        auto a = board()->fast1()->x(), b = board()->fast2()->x();
        ASSERT_EQ(std::abs(a - b), 1280) << "tick " << t;
        ASSERT_GT(std::min(a, b), -1280) << "tick " << t;
        ASSERT_LE(std::min(a, b), 0) << "tick " << t;
        if (b > last2) ++wraps;
        last2 = b;
    }
    EXPECT_GE(wraps, 1);
    // At normal speed the second panel goes behind the first at its 160th tick (160 x 8 = 1280).
    newRound();
    ride();
    runTicks(1);
    firstObstacle()->setX(100000);  // nothing to run into
    runTicks(158);
    EXPECT_EQ(board()->fast2()->x(), -1272);
    EXPECT_EQ(board()->fast1()->x(), 8);
    runTicks(1);
    EXPECT_EQ(board()->fast1()->x(), 0);
    EXPECT_EQ(board()->fast2()->x(), 1280);
}

TEST_F(GameElevenTest, RoadSegmentsGoIntoThePoolAndComeBackWithTheirDividers) {
    auto& pool = Pool::getInstance();
    const size_t before = pool.size();
    ride();
    std::set<engine::DisplayObject*> first;
    for (auto& s : board()->segmentLayer()->children()) first.insert(s.get());
    // The first segment (x 0, 200 px wide) leaves at tick 6 (x -210) and goes into the pool; new
    // ones come from the pool, so every later segment is one of the eleven.
    runTicks(300);
    for (auto& s : board()->segmentLayer()->children()) {
        EXPECT_TRUE(first.count(s.get())) << "segments are reused";
        auto seg = std::dynamic_pointer_cast<engine::Sprite>(s);
        ASSERT_EQ(seg->numChildren(), 2) << "a reused segment keeps its two dividers";
        EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(seg->getChildAt(0))->linkage(), GameView::GANG_MC);
    }
    EXPECT_LE(board()->segmentLayer()->numChildren(), 9);
    EXPECT_GE(board()->segmentLayer()->numChildren(), 7);
    // Those still on the road when the round ends are not handed back; those pushed serve the next.
    const size_t pooled = pool.size();
    EXPECT_GT(pooled, before);
    newRound();
    EXPECT_EQ(pool.size(), pooled >= GameView::START_SEGMENTS ? pooled - GameView::START_SEGMENTS : 0);
    for (auto& s : board()->segmentLayer()->children())
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(s)->numChildren(), 2);
}

TEST_F(GameElevenTest, ThePauseHoldsTheRoadTheFlightsAndTheAnimationsButNotALaneChange) {
    ride();
    runTicks(1);
    auto o = firstObstacle();
    ASSERT_TRUE(o);
    o->setPosition(GameView::CHICK_X + 35, GameView::LANE_Y[1]);
    runTicks(1);
    ASSERT_EQ(o->currentFrame(), 2);
    runtime->advance(100);
    auto tumble = std::dynamic_pointer_cast<engine::MovieClip>(o->getChildAt(0));
    auto riding = std::dynamic_pointer_cast<engine::MovieClip>(board()->chick()->getChildAt(0));
    ASSERT_TRUE(tumble && riding);
    ASSERT_TRUE(tumble->isPlaying() && riding->isPlaying());
    // A lane button held down, and a lane change under way.
    auto box = board()->leftButton()->getBounds(&runtime->stage());
    runtime->press(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_EQ(board()->leftButton()->currentFrame(), 2);

    game->stop();
    EXPECT_EQ(board()->leftButton()->currentFrame(), 1) << "both buttons show released";
    const int t = ticks;
    const double d = board()->distance();
    const double ox = o->x(), oy = o->y();
    const int tf = tumble->currentFrame(), rf = riding->currentFrame();
    runtime->advance(1000);
    EXPECT_EQ(ticks, t);
    EXPECT_EQ(board()->distance(), d);
    EXPECT_EQ(o->x(), ox);
    EXPECT_EQ(o->y(), oy);
    EXPECT_EQ(tumble->currentFrame(), tf);
    EXPECT_EQ(riding->currentFrame(), rf);
    EXPECT_EQ(board()->chick()->y(), GameView::LANE_Y[0]) << "the lane change ran on";

    game->resume();
    runtime->advance(100);
    EXPECT_GT(ticks, t);
    EXPECT_GT(board()->distance(), d);
    EXPECT_NE(o->x(), ox);
    EXPECT_NE(tumble->currentFrame(), tf);
    runtime->advance(600);
    EXPECT_FALSE(o->parent());
}

}  // namespace
}  // namespace zorvik::game_11
