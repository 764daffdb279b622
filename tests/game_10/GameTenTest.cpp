// game_10's rules on the real view: the still world before the first press, the build's scenery, a
// jet press (speeds, slide, flame), the pattern's entries and where the next round goes on in it,
// what the chick catches (the newest item it touches, one per tick), items leaving below the stage
// into the pool, the pause, and what the view releases.
#include "../pattern/MiniGameFixture.h"

#include <engine/MovieClip.h>
#include <engine/Timer.h>

#include "game/miniGame/game_10/GameTen.h"
#include "game/miniGame/game_10/model/GameModel.h"
#include "game/miniGame/game_10/model/xml/ConfigXml.h"
#include "game/miniGame/game_10/utils/Pool.h"
#include "game/miniGame/game_10/view/GameView.h"

#include <cmath>

namespace zorvik::game_10 {
namespace {

using zorvik::testing::MiniGameTest;

// Steps the real game by whole move ticks instead of milliseconds, using a count kept on the
// view's own move timer. A typical test sets the model's level to choose the next pattern entries,
// presses a jet, lets the world come to rest, then places items on or away from the chick and runs
// one more tick to see what is sent, played, pooled or removed. The model and the pool are
// singletons that outlive a view, so level is set wherever the entry matters and pool sizes are
// compared with one read beforehand. After a replay enter() has to run again, because the new view
// has a timer of its own.
class GameTenTest : public MiniGameTest<GameTen, GameView> {
protected:
    void SetUp() override { enter(); }
    // A new round on the same game object (the runner's replay does the same).
    void enter(bool first = true) {
        if (first) take(std::make_shared<GameTen>());
        else game->start();
        // The view is expected to be built after one frame, and its timer can only be listened to
        // from then on.
        runtime->advanceFrames(1);
        ASSERT_TRUE(board() && board()->built());
        ticks = 0;
        tickCount =
            board()->moveTimer()->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { ++ticks; });
    }
    static std::vector<engine::DisplayObjectPtr> in(const std::shared_ptr<engine::Sprite>& layer) {
        return layer->children();
    }
    std::vector<engine::DisplayObjectPtr> items() { return in(board()->itemLayer()); }
    // Runs the world `n` move ticks on (the view's own tick runs before the count's).
    void runTicks(int n) {
        // The goal is relative to the ticks already counted, so calls add up within a round.
        const int until = ticks + n;
        // Going 1 ms at a time stops right at the wanted tick instead of running past it. The
        // guard allows the time of n ticks and 100 ms more, so a stopped timer fails the assertion
        // rather than hanging the test.
        for (int guard = 0; ticks < until && guard < n * GameView::MOVE_MS + 100; ++guard) runtime->advance(1);
        ASSERT_EQ(ticks, until);
    }
    // Until the world has stopped.
    void rest() {
        // One press from rest needs 74 ticks to die away, well inside the guard of 400.
        for (int guard = 0; board()->flight().ground > 0 && guard < 400; ++guard) runTicks(1);
        ASSERT_EQ(board()->flight().ground, 0);
    }
    void jet(bool left) { tapButton(left ? board()->leftButton() : board()->rightButton()); }
    // The dotted path goes through the jet's clip to the flame inside it.
    engine::MovieClipPtr flame(const char* jetName) {
        return board()->chick()->child<engine::MovieClip>(std::string(jetName) + ".mc_huo");
    }
    // Puts an item right on the chick's catch box.
    void onChick(const engine::DisplayObjectPtr& item) {
        item->setPosition(board()->chick()->x(), board()->chick()->y());
    }
    // The score is also the round count in the last event, since each bubble is worth one point
    // and nothing else scores.
    static std::vector<std::string> bubbleEvents(int score) {
        const std::string s = std::to_string(score);
        return {"game_score_change " + s, "send_new_count 100001 1 save", "send_new_count 100002 1 save",
                "send_new_count 100003 " + s + " round"};
    }
    GameModel& model() { return GameModel::getInstance(); }
    Pool& pool() { return Pool::getInstance(); }

    // Move ticks since the last enter().
    int ticks = 0;
    engine::Connection tickCount;
};

TEST_F(GameTenTest, TheViewBuildsOnTheStageWithItsSceneryAndWaitsForAPress) {
    // Made off the stage, it builds only once it is added.
    auto other = std::make_shared<GameTen>();
    other->start();
    auto waiting = std::dynamic_pointer_cast<GameView>(other->gameView());
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->built());

    auto ys = [](const std::shared_ptr<engine::Sprite>& layer) {
        std::vector<double> out;
        for (auto& c : layer->children()) out.push_back(c->y());
        return out;
    };
    EXPECT_EQ(ys(board()->nearCloudLayer()), (std::vector<double>{400, 0}));
    // Only the range of x is checked, and the heights above are the fixed part of the build.
    for (auto& c : in(board()->nearCloudLayer())) {
        EXPECT_GE(c->x(), 100);
        EXPECT_LE(c->x(), 1180);
        EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(c)->linkage(), GameView::NEAR_CLOUD_MC);
    }
    EXPECT_EQ(board()->chick()->x(), 640);
    EXPECT_EQ(board()->chick()->y(), 700);
    EXPECT_EQ(board()->ground()->x(), 640);
    EXPECT_EQ(board()->ground()->y(), 798);
    EXPECT_EQ(board()->leftButton()->x(), 172);
    EXPECT_EQ(board()->rightButton()->x(), 1110);
    for (auto& b : {board()->leftButton(), board()->rightButton()}) {
        EXPECT_EQ(b->y(), 700);
        EXPECT_EQ(b->currentFrame(), 1);
    }
    for (const char* j : {"mc_left", "mc_right"}) {
        ASSERT_TRUE(flame(j)) << j;
        EXPECT_EQ(flame(j)->currentFrame(), 1);
        EXPECT_FALSE(flame(j)->isPlaying());
    }
    // The far clouds below the stage leave at the first tick; nothing else moves before a press.
    runTicks(1);
    EXPECT_EQ(ys(board()->farCloudLayer()), (std::vector<double>{625, 325, 25}));
    // With every speed at zero, three more seconds of ticks must change nothing, and the clock
    // stays full without a press.
    runtime->advance(3000);
    EXPECT_EQ(ys(board()->farCloudLayer()), (std::vector<double>{625, 325, 25}));
    EXPECT_EQ(ys(board()->nearCloudLayer()), (std::vector<double>{400, 0}));
    EXPECT_EQ(board()->flight().height, 0);
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
}

TEST_F(GameTenTest, OneJetPressStartsTheClockAndClimbsAbout238PxWithTheFirstEntryAtTick6) {
    // The level may still hold the place where an earlier round stopped; the x of 710 and the
    // bubble expected below belong to entry 0.
    model().level = 0;
    runTicks(1);
    // Press and release are sent apart so that the pressed frame can be seen between them.
    runtime->press(board()->leftButton()->x(), board()->leftButton()->y());
    EXPECT_TRUE(board()->isClicked()) << "a jet press counts as the first press";
    EXPECT_EQ(board()->leftButton()->currentFrame(), 2);
    EXPECT_EQ(board()->flight().ground, 10);
    runtime->release(board()->leftButton()->x(), board()->leftButton()->y());
    EXPECT_EQ(board()->leftButton()->currentFrame(), 1);

    // The height adds 10, 9.6, 9.216 and so on: just over 46 after five ticks and just over 54
    // after six, which is when it passes 50.
    runTicks(5);
    EXPECT_TRUE(items().empty());
    runTicks(1);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->x(), 710);
    EXPECT_EQ(items()[0]->y(), -50);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(items()[0])->linkage(), GameView::BUBBLE_MC);
    // The index moves on when an entry is made, not when it is caught.
    EXPECT_EQ(model().level, 1);
    const double height6 = board()->flight().height;
    EXPECT_GT(height6, 50);
    // These bring the count to 74 ticks, where the speed falls below half a pixel and becomes 0.
    runTicks(68);
    EXPECT_NEAR(board()->flight().height, 237.8, 0.05);
    EXPECT_EQ(board()->flight().ground, 0);
    // The first entry has come down by the ground's speed after friction of ticks 7 to 74.
    double down = 0;
    // The sum ends at 73 because the 74th tick moves nothing: 10 times 0.96 to the 74th is about
    // 0.49, which is cut to 0.
    for (int k = 7; k <= 73; ++k) down += 10 * std::pow(0.96, k);
    EXPECT_NEAR(items()[0]->y(), -50 + down, 1e-9);
    // The height grows by the speed before friction, so its terms run from power 0 to 5, about
    // 54.3 in all, while the item's start one power later.
    EXPECT_NEAR(height6, 10 * (1 - std::pow(0.96, 6)) / 0.04, 1e-9);
    runTicks(10);
    EXPECT_NEAR(board()->flight().height, 237.8, 0.05) << "friction has stopped the world";
}

TEST_F(GameTenTest, JetPressesSlideTheChick200PxAwayFromTheFiringJetAndBounceOffTheEdges) {
    struct Case {
        bool left;
        std::vector<double> xs;
    };
    // From 240 another step left would end at 40, too near the edge, so the chick goes right to
    // 440; likewise 1040 turns back to 840.
    for (auto [left, xs] : {Case{true, {440, 240, 440}}, Case{false, {840, 1040, 840}}}) {
        // Puts the chick back in the middle, so the second direction does not start where the
        // first one ended.
        board()->chick()->setX(640);
        for (double x : xs) {
            jet(left);
            // Lets the slide finish, because a press during it would measure its 200 px from a
            // point on the way.
            runtime->advance(600);
            EXPECT_EQ(board()->chick()->x(), x) << (left ? "left" : "right");
        }
    }
    struct Target {
        double from;
        bool left;
        double to;
    };
    // The edges are exact: a target of 51 or 1229 is kept, while 50 or 1230 turns the slide round,
    // giving 450 from 250 and 830 from 1030.
    for (auto [from, left, to] : {Target{251, true, 51}, Target{250, true, 450}, Target{1029, false, 1229},
                                  Target{1030, false, 830}, Target{640, false, 840}})
        EXPECT_EQ(GameView::slideTarget(from, left), to) << from << (left ? " left" : " right");
}

TEST_F(GameTenTest, ANewSlideStartsFromWhereTheChickIsAndTheFarJetFlames) {
    jet(true);
    // The left button lights the right jet, which pushes the chick to the left.
    EXPECT_EQ(flame("mc_right")->currentFrame(), 2);
    EXPECT_TRUE(flame("mc_right")->isPlaying());
    EXPECT_EQ(flame("mc_left")->currentFrame(), 1);
    runtime->advance(150);
    const double mid = board()->chick()->x();
    // Both strict bounds show that the slide has begun and not ended, without which the next press
    // would prove nothing about a slide cut short.
    ASSERT_GT(mid, 440);
    ASSERT_LT(mid, 640);
    jet(false);
    EXPECT_EQ(flame("mc_left")->currentFrame(), 2);
    runtime->advance(600);
    // Measured from the point where the second press came, not from the first slide's start at 640
    // or its goal at 440.
    EXPECT_NEAR(board()->chick()->x(), mid + 200, 1e-6);
}

TEST_F(GameTenTest, FastPressesHoldTheSpeedsAtTheirCaps) {
    for (int i = 0; i < 12; ++i) {
        jet(i % 2 == 0);
        runtime->advance(25);
    }
    // One last press with no tick after it, because friction would already have taken 4 % off the
    // caps.
    jet(true);
    EXPECT_EQ(board()->flight().ground, 40);
    EXPECT_EQ(board()->flight().nearCloud, 30);
    EXPECT_EQ(board()->flight().balloon, 6);
    EXPECT_EQ(board()->flight().farCloud, 2);
}

TEST_F(GameTenTest, ABubbleCaughtScoresAndGoesIntoThePool) {
    model().level = 0;
    jet(true);
    rest();
    ASSERT_EQ(items().size(), 2u) << "one press makes two entries";
    // New items are added at the end, so the higher index is the newer one.
    auto bubble = items()[1];
    const size_t pooled = pool().size();
    onChick(bubble);
    // Drops what the jet press and the climb left behind, so the lists below hold this one catch
    // alone.
    forget();
    runTicks(1);
    EXPECT_EQ(sent, bubbleEvents(1));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_HIT_BUBBLE});
    EXPECT_FALSE(bubble->parent());
    EXPECT_EQ(pool().size(), pooled + 1);
    EXPECT_EQ(board()->currentScore(), 1);
    // The next bubble made is the one pooled, placed anew.
    jet(false);
    // The older bubble is still on the layer, so a size of two means that a new one has just been
    // made.
    for (int guard = 0; items().size() < 2 && guard < 100; ++guard) runTicks(1);
    ASSERT_EQ(items().size(), 2u);
    // Compares the pointers, so an equal-looking new bubble would not pass.
    EXPECT_EQ(items()[1], bubble);
    EXPECT_EQ(bubble->y(), -50);
    EXPECT_EQ(pool().size(), pooled);
}

TEST_F(GameTenTest, OnlyTheNewerOfTwoOverlappingItemsIsCaughtInATick) {
    struct Case {
        int level;  // the entry of the older item
        bool newerIsClock;
    };
    // Two bubbles; then a clock (entry 29) over an older bubble (entry 28).
    for (auto [level, newerIsClock] : {Case{3, false}, Case{28, true}}) {
        model().level = level;
        jet(true);
        rest();
        ASSERT_EQ(items().size(), 2u);
        auto older = items()[0], newer = items()[1];
        ASSERT_EQ(GameView::isClock(newer), newerIsClock);
        ASSERT_FALSE(GameView::isClock(older));
        onChick(older);
        // Both now stand on the same point, so only their order on the layer can decide which is
        // caught first.
        onChick(newer);
        const int score = board()->currentScore();
        const int before = clock();
        forget();
        runTicks(1);
        EXPECT_FALSE(newer->parent());
        EXPECT_EQ(older->parent(), board()->itemLayer().get()) << "the older one waits for a later tick";
        if (newerIsClock) {
            EXPECT_TRUE(sent.empty()) << "a clock scores nothing";
            EXPECT_EQ(soundsPlayed(), std::vector<std::string>{MiniGameView::SOUND_ADD_TIME});
        } else {
            EXPECT_EQ(sent, bubbleEvents(score + 1));
        }
        forget();
        runTicks(1);
        EXPECT_FALSE(older->parent());
        EXPECT_EQ(sent, bubbleEvents(board()->currentScore()));
        // Two bubbles add 2, a clock and a bubble only 1.
        EXPECT_EQ(board()->currentScore(), score + (newerIsClock ? 1 : 2));
        if (newerIsClock) {
            runtime->advance(GameView::MOVE_MS);
            // The 100 ms leave room for the time that ran during the ticks since the clock was
            // read.
            EXPECT_GT(clock(), before + 2000 - 100) << "2 s added";
        }
    }
}

TEST_F(GameTenTest, ACaughtClockShowsTheTimeAddedClipWhereItWasAndIsNotPooled) {
    // Starting at the last entry makes the clock the older item, and the index wraps to 0 for the
    // bubble after it.
    model().level = 29;
    jet(true);
    rest();
    ASSERT_EQ(items().size(), 2u);
    auto clockItem = items()[0];
    ASSERT_TRUE(GameView::isClock(clockItem));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(clockItem)->linkage(), GameView::CLOCK_MC);
    // Beside the chick but still within its catch box, so a clip shown at the chick's own place
    // would fail the checks below.
    clockItem->setPosition(board()->chick()->x() + 60, board()->chick()->y() - 40);
    const size_t pooled = pool().size();
    runTicks(1);
    EXPECT_FALSE(clockItem->parent());
    ASSERT_TRUE(board()->timeAddPlaying());
    EXPECT_EQ(board()->timeAddClip()->x(), board()->chick()->x() + 60);
    EXPECT_EQ(board()->timeAddClip()->y(), board()->chick()->y() - 40);
    // Frame 3 of the number shows two seconds added.
    EXPECT_EQ(board()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 3);
    EXPECT_EQ(pool().size(), pooled);
    // The runner's extra time shows the clip at the corner of its layer.
    game->addTime(5000);
    // The clip was last shown beside the chick, so these also check that its old place is not
    // kept.
    EXPECT_EQ(board()->timeAddClip()->x(), 0);
    EXPECT_EQ(board()->timeAddClip()->y(), 0);
}

TEST_F(GameTenTest, AfterTheClockAtEntry29ComesTheBubbleAt710AlsoInTheNextRound) {
    // Levels 28 and 29 are the last two entries only with this length.
    ASSERT_EQ(ConfigXml::getInstance().getTotalLen(), 30);
    model().level = 28;
    jet(true);
    rest();
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(items()[0]->x(), 710);
    EXPECT_FALSE(GameView::isClock(items()[0]));
    EXPECT_EQ(items()[1]->x(), 780);
    EXPECT_TRUE(GameView::isClock(items()[1]));
    // Making the clock at 29 has already wrapped the index, caught or not.
    EXPECT_EQ(model().level, 0);
    // The round ends; the next one goes on in the pattern where this one stopped.
    game->dispose();
    enter(false);
    EXPECT_EQ(model().level, 0);
    // The new view starts again from height 0, so its first entry comes at the sixth tick as in a
    // first round.
    jet(false);
    runTicks(6);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->x(), 710);
    EXPECT_FALSE(GameView::isClock(items()[0]));
    EXPECT_EQ(model().level, 1);
}

TEST_F(GameTenTest, ItemsLeaveBelowTheirLinesBubblesIntoThePoolClocksDropped) {
    model().level = 28;
    jet(true);
    runTicks(12);
    ASSERT_EQ(items().size(), 1u);
    jet(true);
    // Stops at the tick that makes the second item, while the world is still moving; a world at
    // rest would carry nothing past its line.
    for (int guard = 0; items().size() < 2 && guard < 100; ++guard) runTicks(1);
    ASSERT_EQ(items().size(), 2u);
    auto bubble = items()[0], clockItem = items()[1];
    ASSERT_TRUE(GameView::isClock(clockItem));
    // Far from the chick, just above the line: the next tick takes them past it.
    bubble->setPosition(100, 839);
    clockItem->setPosition(1200, 839);
    auto nearCloud = in(board()->nearCloudLayer()).front();
    // Each kind has its own line, so each is set just short of it: 839 for items, 799.9 for clouds
    // and 1299.9 for the ground.
    nearCloud->setY(799.9);
    auto farCloud = in(board()->farCloudLayer()).front();
    farCloud->setY(799.9);
    board()->ground()->setY(1299.9);
    const size_t pooled = pool().size();
    // The far clouds are the slowest, and one at 799.9 needs some speed left to pass its line in a
    // single tick.
    ASSERT_GT(board()->flight().farCloud, 0.2);
    runTicks(1);
    EXPECT_FALSE(bubble->parent());
    EXPECT_FALSE(clockItem->parent());
    EXPECT_EQ(pool().size(), pooled + 1) << "the bubble, not the clock";
    EXPECT_FALSE(nearCloud->parent());
    EXPECT_FALSE(farCloud->parent());
    EXPECT_FALSE(board()->ground()) << "gone for the rest of the round";
    // Balloons leave past 1000.
    auto balloon = engine::library().make(GameView::BALLOON_1_MC);
    // Added by hand, since balloons come by themselves only above a height of 3000.
    balloon->setY(999.9);
    board()->balloonLayer()->addChild(balloon);
    // Gives the balloons a push of at least 2 px per tick, enough to carry this one from 999.9
    // past 1000.
    jet(true);
    runTicks(1);
    EXPECT_FALSE(balloon->parent());
}

TEST_F(GameTenTest, ThePauseStopsTheWorldAndReleasesTheButtonsButNotTheSlideOrTheFlame) {
    // The button is held down on purpose: no release follows, so only the pause can bring it back
    // to frame 1.
    runtime->press(board()->rightButton()->x(), board()->rightButton()->y());
    ASSERT_EQ(board()->rightButton()->currentFrame(), 2);
    const double height = board()->flight().height;
    game->stop();
    EXPECT_EQ(sent, std::vector<std::string>{"game_stop"});
    EXPECT_EQ(board()->rightButton()->currentFrame(), 1);
    EXPECT_FALSE(board()->moveTimer()->running());
    EXPECT_TRUE(flame("mc_left")->isPlaying());
    runtime->advance(1000);
    EXPECT_EQ(board()->flight().height, height);
    EXPECT_EQ(board()->chick()->x(), 840) << "the slide ran on";
    EXPECT_EQ(flame("mc_left")->currentFrame(), 1) << "the flame burnt out by itself";
    EXPECT_FALSE(flame("mc_left")->isPlaying());
    // A press on a jet under the pause does nothing (nothing should reach it).
    board()->leftButton()->dispatchEvent(engine::MouseEvent(engine::MouseEvent::MOUSE_DOWN, true, 172, 700));
    EXPECT_EQ(board()->chick()->x(), 840);
    game->resume();
    EXPECT_TRUE(board()->moveTimer()->running());
    runTicks(1);
    // No new press was made, so the speed from the press before the pause must have been kept.
    EXPECT_GT(board()->flight().height, height);
}

TEST_F(GameTenTest, BubblesOnTheStageAtTheEndAreFreedWithTheViewNotPooled) {
    model().level = 0;
    jet(true);
    rest();
    ASSERT_EQ(items().size(), 2u);
    // Weak pointers, so that the test itself keeps no clip alive; the lists from items() are gone
    // by the end of the statement.
    std::weak_ptr<engine::DisplayObject> a = items()[0], b = items()[1];
    std::weak_ptr<engine::DisplayObject> chick = board()->chick();
    const size_t pooled = pool().size();
    std::weak_ptr<MiniGameView> view = board();
    game->dispose();
    runtime->advance(100);
    // Unchanged, because only bubbles that are caught or leave below go into the pool, not those
    // still on the layer when the view ends.
    EXPECT_EQ(pool().size(), pooled);
    EXPECT_TRUE(view.expired());
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
    EXPECT_TRUE(chick.expired()) << "its slide was killed with the view";
}

}  // namespace
}  // namespace zorvik::game_10
