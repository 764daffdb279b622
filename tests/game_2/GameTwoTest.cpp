// game_2's rules on boards laid by scripted draws: the build, a hop onto a nest and its sends, falls
// into the water, the hop lock in every order of slide end, landing frame and clip end, the clocks,
// the decorations, a press during a move, the button looks, what a pause holds, the poll period, a
// splash quicker than the slide, and the line staying small.
#include "../pattern/MiniGameFixture.h"

#include <engine/MovieClip.h>

#include <functional>

#include "game/miniGame/game_2/GameTwo.h"
#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace zorvik::game_2 {
namespace {

using Draw = GameModel::Draw;
using zorvik::testing::MiniGameFixture;

// Boards: the slot draws (then `fallback` for every later one); nest variants 1, decorations windows.
struct Board {
    // Taken from the front, one value for each slot draw. The first value decides slot 1, since
    // slot 0 is a nest whatever is drawn: in CLOCK_BEFORE_WATER the leading 0.9 puts water at 1.
    std::deque<double> slots;
    double fallback;
};
// Every draw asks for a nest: slots 0..4 nests, water at 5, 11, 17 ... (a run of five forces it),
// clocks on 6, 12, 18 ...
const Board ALL_NESTS{{}, 0.0};
// Every draw asks for water: 0 nest, 1 water, 2 nest, 3 water, 4 nest, 5 water, 6 clock nest ...
const Board ALTERNATE{{}, 0.99};
// 0 nest, 1 water, 2..6 nests (6 a clock), 7 water (the run of five forces it).
const Board CLOCK_BEFORE_WATER{{0.9, 0.1, 0.1, 0.1}, 0.1};

constexpr int SETTLE_MS = 1500;  // long enough for any move, a fall and its climb included

class GameTwoTest : public ::testing::Test, public MiniGameFixture {
public:
    void SetUp() override { start(ALL_NESTS); }
    // Can be called again within a test to swap boards, so it first disposes of the running game
    // and takes it off the stage. The draws must be in place before the new GameTwo is taken,
    // because the board is already built when take returns. The closing forget drops what the
    // build sent or played, so a test sees only its own events.
    void start(const Board& board) {
        if (game) {
            game->dispose();
            runtime->stage().removeChild(game);
            game.reset();
        }
        draws = board.slots;
        // The fallback is captured by value because the callback outlives this call, while the
        // draws are read from the member each time. The callback therefore holds the fixture
        // itself.
        GameModel::getInstance().setRandom([this, fallback = board.fallback](Draw what) {
            // Draws for anything but a slot get 0.0 and use up no value from the list, so the slot
            // sequence does not depend on how many other draws come between.
            if (what != Draw::Slot) return 0.0;
            if (draws.empty()) return fallback;
            const double d = draws.front();
            draws.pop_front();
            return d;
        });
        take(std::make_shared<GameTwo>());
        ASSERT_TRUE(v());
        ASSERT_TRUE(v()->built());
        forget();
    }
    std::shared_ptr<GameView> v() { return viewAs<GameView>(); }
    // Any step other than 1 presses the two button.
    void hop(int step) { tapButton(step == 1 ? v()->oneButton() : v()->twoButton()); }
    void settle() { runtime->advance(SETTLE_MS); }
    // Compares x exactly, so it finds a nest only while that nest stands on a grid place. During a
    // slide the result is usually null, and tests therefore settle first or ask before the nests
    // have begun to move.
    engine::DisplayObjectPtr nestAt(double x) {
        for (auto& c : v()->leafLayer()->children())
            if (c->x() == x) return c;
        return nullptr;
    }
    // Null when no splash is showing, which the tests use as the sign that a fall is over.
    engine::MovieClipPtr splash() {
        auto layer = v()->splashLayer();
        return layer->numChildren() ? std::dynamic_pointer_cast<engine::MovieClip>(layer->getChildAt(0)) : nullptr;
    }
    // Every nest stands on the 145 px grid through the chick's place, at its line's height, and the
    // slot list holds a nest exactly where a nest stands.
    void expectOnGrid() {
        // Places left of the chick pass too: 495 - 640 is -145, whose remainder is -0, and that
        // equals 0.
        for (auto& c : v()->leafLayer()->children()) {
            EXPECT_EQ(std::fmod(c->x() - GameView::CHICK_X, GameView::SPACING), 0) << c->x();
            EXPECT_EQ(c->y(), GameView::LINE_Y);
        }
        // Slots within one spacing of SLOT_GONE_X are left out. For the others the check works
        // both ways: a nest without a nest slot fails, and so does a nest slot without a nest.
        for (auto& s : v()->posArr())
            if (s.x > GameView::SLOT_GONE_X + GameView::SPACING) {
                EXPECT_EQ(nestAt(s.x) != nullptr, s.type != 0) << s.x;
            }
    }
    // The sends of one landing, in order. The score is the round's total after the hop, while
    // 20001 and 20002 go up by one for a landing, be the hop one or two steps long.
    static std::vector<std::string> landing(int score) {
        const auto s = std::to_string(score);
        return {"game_score_change " + s, "send_new_count 20001 1 save", "send_new_count 20002 1 save",
                "send_new_count 20003 " + s + " round"};
    }
    std::deque<double> draws;
};

TEST_F(GameTwoTest, TheRoundStartsOnTheStartLineWithTheChickReadyAndTheClockWaiting) {
    // The five slots run from the chick's place to the right: 640, 785, 930, 1075, 1220.
    ASSERT_EQ(v()->posArr().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(v()->posArr()[i].x, 640 + 145 * i);
        EXPECT_EQ(v()->posArr()[i].type, 1);
        auto nest = std::dynamic_pointer_cast<engine::MovieClip>(nestAt(640 + 145 * i));
        ASSERT_TRUE(nest) << i;
        EXPECT_EQ(nest->linkage(), "com.game_2.leaf_1_1");
        EXPECT_EQ(nest->localToGlobal({0, 0}).y, 495);
    }
    EXPECT_EQ(GameModel::getInstance().count(), 5);
    EXPECT_EQ(v()->chick()->currentFrame(), GameView::START_FRAME);
    EXPECT_EQ(v()->chick()->localToGlobal({0, 0}).x, 640);
    EXPECT_EQ(v()->chick()->localToGlobal({0, 0}).y, 515);
    // The splash layer sits 165 px down, so its local 400 appears at 565.
    EXPECT_EQ(v()->splashLayer()->localToGlobal({640, 400}).y, 565);
    std::vector<std::pair<double, double>> items;
    for (auto& c : v()->itemLayer()->children()) items.push_back({c->x(), c->y()});
    EXPECT_EQ(items, (std::vector<std::pair<double, double>>{{320, 135}, {620, 135}, {920, 135}, {1220, 135}}));
    EXPECT_EQ(v()->oneButton()->currentFrame(), 1);
    EXPECT_EQ(v()->twoButton()->x(), 1060);
    EXPECT_EQ(v()->twoButton()->y(), 665);
    EXPECT_TRUE(v()->canDown());
    EXPECT_FALSE(v()->isClicked());
    // A full second without a press must leave the 20 seconds untouched.
    runtime->advance(1000);
    EXPECT_EQ(clock(), 20000);
}

TEST_F(GameTwoTest, AHopOntoANestSlidesTheLineScoresAndOpensTheLockWhenTheJumpHasEnded) {
    hop(1);
    EXPECT_TRUE(v()->isClicked()) << "a press on a hop button starts the clock";
    EXPECT_EQ(v()->chick()->currentFrame(), GameView::JUMP_FRAME);
    EXPECT_FALSE(v()->canDown());
    // Slot 5 was made (water) and the slots moved at once; the nests are on their way.
    std::vector<int> xs;
    // A hop of one takes 145 from each slot, so the first goes from 640 to 495, and the new sixth
    // slot lands on 1220. The slot list is the logical line and is ahead of the picture until the
    // slide ends.
    for (auto& s : v()->posArr()) xs.push_back(s.x);
    EXPECT_EQ(xs, (std::vector<int>{495, 640, 785, 930, 1075, 1220}));
    // Four places ahead of the chick is 640 + 580 = 1220, the slot just made.
    EXPECT_EQ(v()->typeAhead(4), 0);
    EXPECT_EQ(nestAt(640)->x(), 640) << "the nest under the chick has not moved yet";
    EXPECT_GT(v()->tweenTableSize(), 0u);
    // 200 ms lies between the two ends of a hop: the slide is over and has scored, but the jump
    // clip is not. The lock needs both, so it opens only in the next 150 ms.
    runtime->advance(200);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_ON_HENHOUSE});
    EXPECT_EQ(sent, landing(1));
    EXPECT_EQ(v()->currentScore(), 1);
    EXPECT_TRUE(v()->moveCom());
    EXPECT_FALSE(v()->canDown()) << "the jump clip is still running";
    EXPECT_EQ(v()->tweenTableSize(), 0u) << "ended slides leave the table";
    runtime->advance(150);
    EXPECT_TRUE(v()->canDown());
    EXPECT_EQ(v()->chick()->currentFrame(), GameView::REST_FRAME);
    expectOnGrid();
}

TEST_F(GameTwoTest, AFallNetsNothingOnAHopOfOneAndOneOnAHopOfTwo) {
    struct Case {
        const char* name;
        Board board;
        std::vector<int> before;  // hops onto nests first
        int fall;                 // the hop into the water
        int scoreAfter;
    };
    // In the second case three hops of one bring the chick to slot 3 with score 3, and two ahead
    // lies the water at 5. The fall counts 2 and the climb back takes 1, giving 4. In the first, 0
    // + 1 - 1 gives 0.
    const Case cases[] = {
        {"hop of one", ALTERNATE, {}, 1, 0},
        {"hop of two", ALL_NESTS, {1, 1, 1}, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.board);
        for (int step : c.before) {
            hop(step);
            settle();
        }
        const int before = v()->currentScore();
        ASSERT_EQ(v()->typeAhead(c.fall), 0);
        // Drops the sends of the hops before, so that the lists below hold the fall alone.
        forget();
        hop(c.fall);
        EXPECT_EQ(sent, std::vector<std::string>{"send_new_count 20004 1 save"}) << "sent at the press";
        EXPECT_TRUE(v()->isDrop());
        runtime->advance(100);
        EXPECT_FALSE(v()->chick()->visible()) << "in the water";
        ASSERT_TRUE(splash());
        runtime->advance(100);
        // The forward slide ended on the water: the score holds the hop's steps, only a plop.
        EXPECT_EQ(v()->currentScore(), before + c.fall);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_DROP});
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_FALSE(v()->canDown());
        settle();
        EXPECT_FALSE(splash());
        EXPECT_EQ(v()->currentScore(), c.scoreAfter);
        EXPECT_EQ(c.scoreAfter, before + c.fall - 1);
        const auto s = std::to_string(c.scoreAfter);
        // The climb back sends the corrected score but neither 20001 nor 20002: it does not count
        // as a landing on a nest.
        EXPECT_EQ(sent, (std::vector<std::string>{"send_new_count 20004 1 save", "game_score_change " + s,
                                                  "send_new_count 20003 " + s + " round"}));
        EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{GameView::SOUND_DROP, GameView::SOUND_ON_HENHOUSE}));
        // The chick climbed onto the nest before the water, and may hop again.
        EXPECT_TRUE(v()->chick()->visible());
        EXPECT_EQ(v()->typeAhead(0), 1);
        EXPECT_EQ(v()->typeAhead(1), 0) << "the water it fell into lies just ahead";
        EXPECT_TRUE(v()->canDown());
        expectOnGrid();
    }
}

TEST_F(GameTwoTest, AHopOfTwoOverWaterLandsOnTheNestBehindIt) {
    // Two hops of two bring the chick to slot 4, right before the water at 5. The third passes
    // over it to slot 6, so the score is 6 and no fall is counted.
    hop(2);
    settle();
    hop(2);
    settle();
    ASSERT_EQ(v()->typeAhead(1), 0);
    hop(2);
    settle();
    EXPECT_EQ(v()->currentScore(), 6);
    EXPECT_EQ(plays(GameView::SOUND_DROP), 0);
    EXPECT_EQ(sentOf("send_new_count 20004").size(), 0u);
}

TEST_F(GameTwoTest, TheLockOpensInEveryOrderOfSlideEndLandingFrameAndClipEndAndTheClockIsTakenOnce) {
    struct Case {
        const char* name;
        // Done right after the press onto the clock nest; gives the ms after which the lock is open.
        std::function<void(GameTwoTest&)> meddle;
    };
    const Case cases[] = {
        {"landing frame, slide end, clip end", [](GameTwoTest&) {}},
        {"slide end, landing frame, clip end",
         [](GameTwoTest& t) {
             // The jump clip held on its first frame until the slide has ended.
             t.v()->chickClip()->stop();
             t.runtime->advance(200);
             EXPECT_EQ(t.plays(MiniGameView::SOUND_ADD_TIME), 1) << "the slide end's check found the nest";
             EXPECT_FALSE(t.v()->canDown());
             t.v()->chickClip()->play();
         }},
        {"clip end, slide end",
         [](GameTwoTest& t) {
             auto clip = t.v()->chickClip();
             // Jumping straight to the last frame skips the landing frame, so the slide's end is
             // left to take the clock and open the lock.
             clip->gotoAndStop(clip->totalFrames());
             t.runtime->advanceFrames(2);
             EXPECT_TRUE(t.v()->chickAnCom());
             EXPECT_FALSE(t.v()->canDown()) << "the slide is still running";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(ALL_NESTS);
        hop(2);
        settle();
        hop(2);
        settle();
        // The chick stands on slot 4 after two hops of two, so slot 6 is two spacings ahead, at
        // 930. The nest and its clock are held by pointer because the hop moves the one and
        // detaches the other.
        auto clockNest = nestAt(640 + 2 * 145);
        ASSERT_TRUE(clockNest);
        auto clockClip = clockNest->get<engine::MovieClipPtr>("cl");
        ASSERT_TRUE(clockClip) << "slot 6 carries a clock";
        ASSERT_EQ(clockClip->parent(), clockNest.get());
        forget();
        runtime->advance(50);
        const int left = clock();
        const int64_t at = runtime->now();
        hop(2);
        c.meddle(*this);
        settle();
        EXPECT_TRUE(v()->canDown());
        EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 1);
        EXPECT_FALSE(clockNest->get<engine::MovieClipPtr>("cl"));
        EXPECT_FALSE(clockClip->parent());
        // The time the round has used is taken off before the bonus is added: with 1500 ms of
        // settling the clock ends about 500 above its old reading. Readings come from a 50 ms poll
        // and may be that old, hence the tolerance.
        EXPECT_NEAR(clock(), left - (runtime->now() - at) + 2000, 60) << "two seconds more, once";
        EXPECT_EQ(v()->currentScore(), 6);
        expectOnGrid();
    }
}

TEST_F(GameTwoTest, TheClockOfANestJumpedOverIsTakenWhenTheChickClimbsBackOntoIt) {
    start(CLOCK_BEFORE_WATER);
    // Hops of 2, 1 and 2 touch slots 2, 3 and 5, past the water at 1. That leaves the clock nest 6
    // one ahead and the water 7 two ahead, so the next hop of two passes the clock and falls.
    for (int step : {2, 1, 2}) {
        hop(step);
        settle();
    }
    ASSERT_EQ(v()->currentScore(), 5);
    ASSERT_TRUE(nestAt(640 + 145)->get<engine::MovieClipPtr>("cl"));
    ASSERT_EQ(v()->typeAhead(2), 0);
    forget();
    hop(2);
    runtime->advance(300);
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 0) << "jumped over";
    settle();
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 1) << "taken at the climb";
    // 5 + 2 for the hop - 1 for the climb back from slot 7 to slot 6.
    EXPECT_EQ(v()->currentScore(), 6);
    EXPECT_FALSE(nestAt(640)->get<engine::MovieClipPtr>("cl"));
}

TEST_F(GameTwoTest, APressDuringAMoveOnlyShowsTheButtonHeld) {
    hop(1);
    forget();
    // A hop that was wrongly accepted would add slots at once, so an unchanged count right after
    // the press shows that the lock held.
    const auto slots = v()->posArr().size();
    runtime->press(1170, 725);
    EXPECT_EQ(v()->twoButton()->currentFrame(), GameView::BTN_HELD);
    EXPECT_EQ(v()->posArr().size(), slots);
    runtime->release(1170, 725);
    EXPECT_EQ(v()->twoButton()->currentFrame(), GameView::BTN_UP);
    settle();
    EXPECT_EQ(v()->currentScore(), 1);
    EXPECT_EQ(sent, landing(1)) << "the first hop's landing only";
}

TEST_F(GameTwoTest, TheButtonsShowHeldWhilePressedAndReleasedOnAnyRelease) {
    auto one = v()->oneButton(), two = v()->twoButton();
    runtime->press(310, 725);
    EXPECT_EQ(one->currentFrame(), GameView::BTN_HELD);
    runtime->release(310, 725);
    EXPECT_EQ(one->currentFrame(), GameView::BTN_UP);
    // The press above was also a real hop. It must end before the next press.
    settle();
    // Released elsewhere on the view, or the pointer leaving the stage: both show released.
    runtime->press(1170, 725);
    EXPECT_EQ(two->currentFrame(), GameView::BTN_HELD);
    // The pointer leaves the button before the release, so the button itself gets no release and
    // the view has to reset it.
    runtime->move(640, 250);
    runtime->release(640, 250);
    EXPECT_EQ(two->currentFrame(), GameView::BTN_UP);
    settle();
    runtime->press(310, 725);
    runtime->leave();
    EXPECT_EQ(one->currentFrame(), GameView::BTN_UP);
}

TEST_F(GameTwoTest, TheFirstHopPlacesADecorationAt1520AndTheNextNone) {
    const auto before = v()->itemLayer()->numChildren();
    hop(1);
    ASSERT_EQ(v()->itemLayer()->numChildren(), before + 1);
    auto placed = v()->itemLayer()->children().back();
    EXPECT_EQ(placed->x(), 1520);
    EXPECT_EQ(placed->y(), 135);
    settle();
    EXPECT_EQ(placed->x(), 1520) << "it takes no part in the running slide";
    EXPECT_EQ(v()->lastX(), 0);
    hop(2);
    EXPECT_EQ(v()->itemLayer()->numChildren(), before + 1);
    settle();
    // The decoration slides from the second hop on, by the hop's full 290 px, to 1230. Another one
    // at 1520 would stand only 290 away, under the least gap of 300, which is why this hop placed
    // none.
    EXPECT_EQ(v()->lastX(), 1520 - 290);
    // Over many hops: never two decorations nearer than 300, nothing left far out on the left.
    for (int i = 0; i < 40; ++i) {
        // Hops two unless that would end in water. One step is then a nest, since on this board
        // water never has water beside it.
        hop(v()->typeAhead(2) == 0 ? 1 : 2);
        runtime->advance(300);
    }
    std::vector<double> xs;
    for (auto& c : v()->itemLayer()->children()) xs.push_back(c->x());
    ASSERT_GE(xs.size(), 2u);
    // The positions are compared unsorted, so this also requires the layer to keep its decorations
    // in order from left to right.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 300);
    EXPECT_GT(xs.front(), GameView::ITEM_GONE_X);
}

TEST_F(GameTwoTest, APauseHoldsTheSlidesTheChickAndTheSplashAndResumeLetsThemEnd) {
    start(ALTERNATE);
    hop(1);
    runtime->advance(100);
    ASSERT_TRUE(splash());
    const int splashFrame = splash()->currentFrame();
    const double nestX = v()->leafLayer()->getChildAt(0)->x();
    game->stop();
    // Longer than SETTLE_MS: without the pause the fall and the climb would both be over by now.
    runtime->advance(2000);
    EXPECT_EQ(splash()->currentFrame(), splashFrame);
    EXPECT_EQ(v()->leafLayer()->getChildAt(0)->x(), nestX);
    EXPECT_TRUE(sentOf("game_score_change").empty());
    game->resume();
    settle();
    EXPECT_FALSE(splash());
    EXPECT_TRUE(v()->canDown());
    EXPECT_EQ(v()->currentScore(), 0);
    expectOnGrid();

    // A pause during a hop onto a nest holds the jump clip and the slide.
    start(ALL_NESTS);
    hop(1);
    // Two frames in, neither the slide nor the jump clip has ended, so the pause catches both
    // midway.
    runtime->advanceFrames(2);
    const int frame = v()->chickClip()->currentFrame();
    game->stop();
    runtime->advance(1000);
    EXPECT_EQ(v()->chickClip()->currentFrame(), frame);
    EXPECT_EQ(v()->chick()->currentFrame(), GameView::JUMP_FRAME);
    EXPECT_FALSE(v()->moveCom());
    game->resume();
    settle();
    EXPECT_TRUE(v()->canDown());
    EXPECT_EQ(v()->currentScore(), 1);
}

TEST_F(GameTwoTest, TheBounceOfANestRunsOnThroughAPause) {
    hop(1);
    // The slide ends: the nest under the chick bounces.
    engine::DisplayObjectPtr nest;
    // The nest is looked up again each frame because it matches 640 only once the slide has
    // brought it there. A y below the line's height then shows the bounce under way; 30 frames is
    // the limit for the wait.
    for (int i = 0; i < 30 && !(nest && nest->y() > GameView::LINE_Y); ++i) {
        runtime->advanceFrames(1);
        nest = nestAt(640);
    }
    ASSERT_TRUE(nest && nest->y() > GameView::LINE_Y);
    game->stop();
    runtime->advance(200);
    // Back at its height while the game is stopped: unlike the slides, the bounce is not held by
    // the pause.
    EXPECT_EQ(nest->y(), GameView::LINE_Y);
    game->resume();
}

TEST_F(GameTwoTest, ASplashQuickerThanTheSlideLetsTheSlideEndFirstSoTheLineStaysOnItsGrid) {
    start(ALTERNATE);
    hop(1);
    for (int i = 0; i < 20 && !splash(); ++i) runtime->advanceFrames(1);
    ASSERT_TRUE(splash());
    ASSERT_GT(v()->tweenTableSize(), 0u) << "the forward slide is still running";
    // Forces the splash to its end while the nests are still on their way. The slide back must
    // start from the finished places of the forward slide, or the nests would come to rest off the
    // 145 px grid.
    splash()->gotoAndStop(splash()->totalFrames());
    runtime->advanceFrames(1);
    EXPECT_FALSE(splash());
    EXPECT_EQ(v()->currentScore(), 1) << "the forward slide ended first";
    EXPECT_EQ(plays(GameView::SOUND_DROP), 1);
    settle();
    EXPECT_EQ(v()->currentScore(), 0);
    EXPECT_TRUE(v()->canDown());
    EXPECT_EQ(v()->tweenTableSize(), 0u);
    expectOnGrid();
    ASSERT_TRUE(nestAt(640));
    // The next hop lands as usual.
    forget();
    // From slot 0 again, a hop of two passes the water at 1 and lands on nest 2, so the total is
    // 2.
    hop(2);
    settle();
    EXPECT_EQ(sent, landing(2));
    expectOnGrid();
}

TEST_F(GameTwoTest, TheClockIsPolledEvery50Ms) {
    EXPECT_EQ(v()->settings().pollPeriod, 50);
    // A press away from the hop buttons starts the clock too, without moving the line.
    tap(640, 250);
    ASSERT_TRUE(v()->isClicked());
    // No poll has come at 45 ms, the first one has by 55 ms, and at 80 ms the second, due at 100,
    // is still ahead. The reading therefore changes once.
    runtime->advance(45);
    EXPECT_EQ(clock(), 20000);
    runtime->advance(10);
    EXPECT_NEAR(clock(), 19950, 17);
    runtime->advance(25);
    EXPECT_NEAR(clock(), 19950, 17) << "no reading between two polls";
}

TEST_F(GameTwoTest, ATimeOutBetweenTheFallAndTheSlideBackSendsTheScoreWithTheHopsSteps) {
    start(ALTERNATE);
    tap(640, 250);
    // Leaves 300 ms on the clock, so the round runs out within the 400 ms after the hop: late
    // enough for the forward slide to have counted its step, too early for the climb to take it
    // back. The score sent is therefore 1.
    runtime->advance(20000 - 300);
    hop(1);
    runtime->advance(400);
    ASSERT_EQ(sentOf("game_over"), std::vector<std::string>{"game_over 1"});
    EXPECT_TRUE(splash()) << "paused where it was";
    runtime->advance(2000);
    EXPECT_TRUE(splash());
    // Time is added before resuming so that the round has enough left for the rest of the fall.
    // The climb then brings the score from 1 to 0.
    game->addTime(5000);
    game->resume();
    settle();
    EXPECT_EQ(v()->currentScore(), 0);
    EXPECT_TRUE(v()->canDown());
}

TEST_F(GameTwoTest, TheLineStaysSmallAndANewRoundStartsOver) {
    // From slot 0 the even slots are all nests, as the water lies at 5, 11, 17, so each hop can be
    // a two and the most to be scored is 120. If passed slots were not removed, the lists would
    // soon outgrow the limit of 12.
    for (int i = 0; i < 60; ++i) {
        hop(v()->typeAhead(2) == 0 ? 1 : 2);
        runtime->advance(300);
        EXPECT_LE(v()->posArr().size(), 12u);
        EXPECT_LE(v()->leafLayer()->numChildren(), 12u);
    }
    EXPECT_GT(v()->currentScore(), 80);
    for (auto& s : v()->posArr()) EXPECT_GT(s.x, GameView::SLOT_GONE_X);
    game->dispose();
    // The same game object starts again, and the count, the slots and the score must all be fresh.
    game->start();
    EXPECT_EQ(GameModel::getInstance().count(), 5);
    EXPECT_EQ(v()->posArr().size(), 5u);
    EXPECT_EQ(v()->currentScore(), 0);
}

TEST_F(GameTwoTest, DestroyMidMoveLeavesNothingRunning) {
    start(ALTERNATE);
    hop(1);
    runtime->advance(100);
    // Keeps the view alive past the dispose, so that its tween table can still be read.
    auto old = v();
    game->dispose();
    EXPECT_EQ(old->tweenTableSize(), 0u);
    forget();
    // Twice SETTLE_MS, so a slide, splash or climb that had survived the dispose would have sent
    // or played something by now.
    runtime->advance(3000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
}  // namespace zorvik::game_2
