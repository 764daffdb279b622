// game_6's rules: the belts as built, right and wrong presses, one step from the press to the boxes
// standing again, the colours drawn for new eggs, the time bonuses, and pauses and time-outs that
// fall inside a step.
#include "../pattern/MiniGameFixture.h"

#include <engine/Input.h>
#include <engine/MovieClip.h>

#include "game/define/Define.h"
#include "game/miniGame/game_6/GameSix.h"
#include "game/miniGame/game_6/model/GameModel.h"
#include "game/miniGame/game_6/view/GameView.h"

#include <cmath>
#include <map>
#include <set>

namespace zorvik::game_6 {
namespace {

using zorvik::testing::MiniGameTest;

// Drives game_6 by pressing its colour buttons and stepping a headless clock. A press of the front
// egg's colour starts a step: a new egg and a new box join the belts at once, the front egg hops
// into its box and scores on landing, then the boxes move on and canDown turns true again. The
// landing falls between 100 and 160 ms after the press and the end no later than 360, and the
// tests choose their waits by these marks. expectBeltsAtRest describes the state that a finished
// step must return to.
class GameSixTest : public MiniGameTest<GameSix, GameView> {
protected:
    std::vector<engine::MovieClipPtr> eggs() { return clipsOf(*board()->fruitLayer()); }
    std::vector<engine::MovieClipPtr> boxes() { return clipsOf(*board()->boxLayer()); }
    // The egg layer's first child is the front egg only while the belts rest. After a landing the
    // boxed egg keeps that place until its box has gone, so tests in the middle of a step read
    // eggs()[1] for the next colour.
    int frontType() { return eggs().front()->get<int>("type"); }
    // The next type in the cycle, so never the front one: 2 gives 3, and 5 gives 5 % 5 + 1 = 1.
    int otherType() { return frontType() % GameModel::TYPE_COUNT + 1; }
    engine::Point centre(const engine::MovieClipPtr& b) {
        // The bounds are taken relative to the stage, since the runtime's press and release are
        // given stage positions.
        auto r = b->getBounds(&runtime->stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Leaves the button held, so that a test can look at the pressed state before it calls
    // releaseButton.
    void pressButton(int type) {
        auto p = centre(board()->button(type));
        runtime->press(p.x, p.y);
    }
    void releaseButton(int type) {
        auto p = centre(board()->button(type));
        runtime->release(p.x, p.y);
    }
    void tapButton(int type) {
        pressButton(type);
        releaseButton(type);
    }
    // One right press and the whole step after it.
    void boxOne() {
        tapButton(frontType());
        runtime->advance(400);
        ASSERT_TRUE(board()->canDown());
    }
    // The belts stand as at the start of a step.
    void expectBeltsAtRest() {
        auto e = eggs();
        ASSERT_EQ(e.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            // An exact comparison: a movement has to end on the slot itself, or small errors could
            // add up from step to step.
            EXPECT_EQ(e[i]->x(), GameView::FRUIT_X + GameView::FRUIT_GAP * i) << "egg " << i;
            EXPECT_EQ(e[i]->y(), GameView::FRUIT_Y) << "egg " << i;
            if (i > 0) {
                EXPECT_NE(e[i]->get<int>("type"), e[i - 1]->get<int>("type")) << "eggs " << i - 1 << ", " << i;
            }
        }
        // The next draw has to avoid this type, so it must be that of the egg at the back.
        EXPECT_EQ(board()->lastFruitType(), e.back()->get<int>("type"));
        auto b = boxes();
        ASSERT_EQ(b.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(b[i]->x(), GameView::BOX_X + GameView::BOX_GAP * i) << "box " << i;
            EXPECT_EQ(b[i]->y(), GameView::BOX_Y) << "box " << i;
            EXPECT_EQ(b[i]->currentFrame(), 1) << "box " << i;
        }
    }
};

TEST_F(GameSixTest, TheBoardStandsReadyAndTheClockWaits) {
    expectBeltsAtRest();
    for (int type = 1; type <= 5; ++type) {
        auto b = board()->button(type);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->x(), 155 + 240 * (type - 1));
        EXPECT_EQ(b->y(), 702);
        EXPECT_EQ(b->get<int>("type"), type);
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_TRUE(b->cacheAsBitmap());
        EXPECT_FALSE(b->mouseChildren());
    }
    // Bottom to top: buttons, eggs, boxes, the time-added layer, the clock.
    auto& v = *board();
    // A higher child index is drawn later and so lies on top.
    const auto at = [&](const engine::DisplayObjectPtr& o) { return v.getChildIndex(o.get()); };
    EXPECT_LT(at(v.buttonLayer()), at(v.fruitLayer()));
    EXPECT_LT(at(v.fruitLayer()), at(v.boxLayer()));
    EXPECT_LT(at(v.boxLayer()), at(v.timeAddLayer()));
    EXPECT_EQ(at(v.timeView()), v.numChildren() - 1);
    EXPECT_FALSE(engine::Multitouch::touchPointMode()) << "game_6 leaves the touch input mode alone";
    runtime->advance(2000);
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
}

struct PressCase {
    const char* name;
    // Says which kind of colour to press; the colour itself is worked out in the test, because the
    // eggs are drawn at random.
    bool right;
};

class PressTest : public GameSixTest, public ::testing::WithParamInterface<PressCase> {};

// Either colour shows the pressed look while held and starts the clock; only the front egg's colour
// starts a step, and nothing scores at the press itself.
TEST_P(PressTest, APressLooksPressedStartsTheClockAndOnlyTheRightColourMovesTheBelts) {
    const int type = GetParam().right ? frontType() : otherType();
    // Kept from before the press, as another egg is at the front after a right step.
    auto front = eggs().front();
    pressButton(type);
    EXPECT_EQ(board()->button(type)->currentFrame(), 2);
    EXPECT_TRUE(board()->isClicked());
    EXPECT_EQ(board()->canDown(), !GetParam().right);
    // The newcomers are there from the press on: 5 eggs and 1 make 6, 3 boxes and 1 make 4. The
    // counts fall back to 5 and 3 when the filled box leaves with its egg.
    EXPECT_EQ(eggs().size(), GetParam().right ? 6u : 5u);
    EXPECT_EQ(boxes().size(), GetParam().right ? 4u : 3u);
    EXPECT_TRUE(sent.empty()) << "nothing scores at the press";
    EXPECT_TRUE(soundsPlayed().empty());
    releaseButton(type);
    EXPECT_EQ(board()->button(type)->currentFrame(), 1);
    runtime->advance(400);
    if (GetParam().right) {
        EXPECT_FALSE(front->parent()) << "the boxed egg rode away with its box";
        EXPECT_EQ(board()->currentScore(), 1);
    } else {
        EXPECT_EQ(eggs().front(), front);
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(board()->currentScore(), 0);
    }
    expectBeltsAtRest();
}

INSTANTIATE_TEST_SUITE_P(ByColour, PressTest,
                         ::testing::Values(PressCase{"RightColour", true}, PressCase{"WrongColour", false}),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(GameSixTest, APressOutsideTheButtonsOnlyStartsTheClock) {
    tap(470, 380);
    EXPECT_TRUE(board()->isClicked());
    EXPECT_TRUE(sent.empty());
    expectBeltsAtRest();
    // Dragged off a button, the press lets go of its look.
    pressButton(otherType());
    // otherType() still names the same button here, since a wrong colour starts no step.
    runtime->move(640, 380);
    EXPECT_EQ(board()->button(otherType())->currentFrame(), 1);
    runtime->release(640, 380);
}

TEST_F(GameSixTest, AStepHopsTheEggIntoItsBoxScoresOnLandingAndBringsTheBeltsBack) {
    auto front = eggs().front();
    auto rest = eggs();
    // What remains are the four eggs that move up by one place, so rest[i] must end in slot i.
    rest.erase(rest.begin());
    auto firstBox = boxes().front();
    // Where the hop passes, frame by frame.
    double nearest = 1e9;
    bool turned = false;
    // The callback refers to locals of this test and is disconnected further down, before the
    // second step, so it measures the first hop alone.
    auto watch = runtime->runtime().onFrame([&] {
        nearest = std::min(nearest, std::hypot(front->x() - (GameView::FRUIT_X + GameView::HOP_VIA_DX),
                                               front->y() - (GameView::FRUIT_Y + GameView::HOP_VIA_DY)));
        turned = turned || front->rotation() != 0;
    });
    tapButton(frontType());
    auto newEgg = eggs().back();
    EXPECT_EQ(newEgg->x(), 1450);
    EXPECT_EQ(newEgg->y(), 197);
    EXPECT_NE(newEgg->get<int>("type"), rest.back()->get<int>("type"));
    EXPECT_EQ(boxes().back()->x(), 1476);
    EXPECT_EQ(boxes().back()->y(), 523);

    // 100 ms is before the landing, and the 60 added below, 160 in all, is after it.
    runtime->advance(100);
    EXPECT_EQ(board()->currentScore(), 0) << "still in the air";
    EXPECT_TRUE(sent.empty());
    runtime->advance(60);
    // Landed: the sound, the score, the four counts, in that order.
    EXPECT_EQ(front->x(), GameView::LAND_X);
    EXPECT_EQ(front->y(), GameView::LAND_Y);
    // The distance is sampled once a frame and a frame need not fall on the exact point, hence the
    // allowance of 30.
    EXPECT_LT(nearest, 30) << "the hop passes (420, 217)";
    EXPECT_FALSE(turned);
    // On the first egg all these values are 1; the second egg below shows that 60003 carries the
    // running score.
    EXPECT_EQ(sent, (std::vector<std::string>{"game_score_change 1", "send_new_count 60001 1 save",
                                              "send_new_count 60002 1 save", "send_new_count 60003 1 round",
                                              "send_new_count 60004 1 round"}));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_EGG_TO_BOX});
    for (size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(rest[i]->x(), GameView::FRUIT_X + GameView::FRUIT_GAP * i);
    EXPECT_EQ(newEgg->x(), 1270);
    // The box belt moves on once the eggs stand: the filled box closes and rides off with its egg.
    EXPECT_EQ(firstBox->currentFrame(), 2);
    EXPECT_FALSE(board()->canDown());
    EXPECT_EQ(front->parent(), board()->fruitLayer().get()) << "the egg stands behind its box";
    runtime->advance(200);
    EXPECT_FALSE(firstBox->parent());
    EXPECT_FALSE(front->parent());
    EXPECT_TRUE(board()->canDown());
    expectBeltsAtRest();
    watch.disconnect();
    // Scores of later eggs count up.
    forget();
    boxOne();
    EXPECT_EQ(sentOf("send_new_count 60003"), std::vector<std::string>{"send_new_count 60003 2 round"});
    EXPECT_EQ(sentOf("game_score_change"), std::vector<std::string>{"game_score_change 2"});
}

TEST_F(GameSixTest, ARightPressDuringAStepDoesNothingAndActsOnceTheBoxesStand) {
    tapButton(frontType());
    runtime->advance(170);  // the egg has landed; the boxes still ride
    ASSERT_FALSE(board()->canDown());
    // The boxed egg stays the egg layer's first child until its box has gone.
    const int next = eggs()[1]->get<int>("type");
    const auto before = eggs().size();
    pressButton(next);
    EXPECT_EQ(board()->button(next)->currentFrame(), 1) << "not even the pressed look";
    releaseButton(next);
    EXPECT_EQ(eggs().size(), before);
    // 170 and 300 ms lie past the end of the step. A press kept for later would have started a new
    // step by now, and canDown would be false.
    runtime->advance(300);
    EXPECT_EQ(board()->currentScore(), 1);
    ASSERT_TRUE(board()->canDown());
    tapButton(next);
    EXPECT_FALSE(board()->canDown());
    runtime->advance(400);
    EXPECT_EQ(board()->currentScore(), 2);
}

TEST_F(GameSixTest, NeighbouringEggsNeverShareAColourOverALongRound) {
    std::set<int> seen;
    for (int n = 0; n < 60; ++n) {
        // 60 steps of 400 ms take 24 s, more than the 20 s the clock starts with; the time bonuses
        // won on the way keep the round open.
        boxOne();
        auto e = eggs();
        for (size_t i = 1; i < e.size(); ++i) ASSERT_NE(e[i]->get<int>("type"), e[i - 1]->get<int>("type")) << n;
        for (auto& egg : e) {
            seen.insert(egg->get<int>("type"));
            EXPECT_EQ(egg->linkage(), GameModel::getInstance().getFruitClazz(egg->get<int>("type")));
        }
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(board()->currentScore(), 60);
}

// Every draw avoids the colour before it and reaches each of the others; none before means all five.
TEST_F(GameSixTest, TheNextColourIsAnyButThePreviousOne) {
    auto& model = GameModel::getInstance();
    // 0 stands for no previous colour. For it the count check below proves that 0 itself is not
    // drawn.
    for (int previous = 0; previous <= 5; ++previous) {
        std::map<int, int> counts;
        for (int n = 0; n < 2000; ++n) ++counts[model.getNextType(previous)];
        EXPECT_EQ(counts.count(previous), 0u) << previous;
        const int expected = previous == 0 ? 5 : 4;
        ASSERT_EQ(static_cast<int>(counts.size()), expected) << previous;
        for (auto [type, count] : counts) {
            EXPECT_GE(type, 1);
            EXPECT_LE(type, 5);
            // With four colours left, each is due 500 of the 2000 draws, give or take 125; with
            // five, 400 give or take 100. Either margin is more than five standard deviations, so
            // an even draw practically never fails here.
            EXPECT_NEAR(count, 2000 / expected, 2000 / expected / 4) << previous << " -> " << type;
        }
    }
    EXPECT_EQ(model.getFruitClazz(3), "com.game_6.fruit_3");
    EXPECT_EQ(model.getFruitClazz(0), "");
    EXPECT_EQ(model.getFruitClazz(6), "");
}

TEST_F(GameSixTest, TimeBonusesComeAtTheTenthAndTheTwentyFirstBoxedEgg) {
    std::vector<int> bonusAt;
    for (int n = 1; n <= 33; ++n) {
        forget();
        const int before = clock();
        boxOne();
        if (!soundsPlayed().empty() && soundsPlayed().back() == MiniGameView::SOUND_ADD_TIME) {
            bonusAt.push_back(n);
            EXPECT_EQ(view()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 4) << "+3 s";
            EXPECT_NEAR(clock(), before + GameView::ADD_TIME - 400, 60) << n;
        }
    }
    // The distance to the next bonus grows by one each time: 10, then 11 more to 21, then 12 more
    // to 33. That leaves 13 as the next distance, with no egg counted towards it yet.
    EXPECT_EQ(bonusAt, (std::vector<int>{10, 21, 33}));
    EXPECT_EQ(board()->clockSpace(), 13);
    EXPECT_EQ(board()->sinceBonus(), 0);
}

TEST_F(GameSixTest, AnEggInFlightAtTimeOutStopsMidPathAndScoresAfterTheExtraTime) {
    tap(470, 380);
    // Leaves 60 ms on the clock. The egg pressed next needs more than 100 to land, so the time-out
    // catches it in the air.
    runtime->advance(20000 - 60);
    forget();
    auto front = eggs().front();
    tapButton(frontType());
    runtime->advance(200);
    ASSERT_EQ(sentOf(ConstVar::GAME_OVER), std::vector<std::string>{"game_over 0"});
    EXPECT_EQ(sent.size(), 1u) << "the egg in the air does not count";
    const double x = front->x(), y = front->y();
    // LAND_X lies to the left of FRUIT_X, so a place strictly between them shows an egg stopped on
    // its way.
    EXPECT_LT(x, GameView::FRUIT_X);
    EXPECT_GT(x, GameView::LAND_X);
    runtime->advance(3000);
    EXPECT_EQ(front->x(), x);
    EXPECT_EQ(front->y(), y);
    // The runner's extra time: the step finishes and the buttons act again.
    game->addTime(5000);
    game->resume();
    runtime->advance(400);
    EXPECT_EQ(sentOf("game_score_change"), std::vector<std::string>{"game_score_change 1"});
    EXPECT_TRUE(board()->canDown());
    expectBeltsAtRest();
    boxOne();
    EXPECT_EQ(board()->currentScore(), 2);
}

TEST_F(GameSixTest, APauseDuringAStepHoldsBothBeltsAndResumeFinishesIt) {
    tapButton(frontType());
    runtime->advance(180);  // the boxes have started to move
    auto box = boxes().front();
    ASSERT_EQ(box->currentFrame(), 2);
    game->stop();
    EXPECT_EQ(sentOf(ConstVar::GAME_STOP).size(), 1u);
    std::vector<double> xs;
    // The positions are noted after the stop, so finding them unchanged later shows that nothing
    // moved during the pause.
    for (auto& b : boxes()) xs.push_back(b->x());
    const double eggX = eggs().front()->x();
    runtime->advance(2000);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(boxes()[i]->x(), xs[i]);
    EXPECT_EQ(eggs().front()->x(), eggX);
    EXPECT_FALSE(board()->canDown());
    // A paused board takes no press.
    const int next = eggs()[1]->get<int>("type");
    pressButton(next);
    EXPECT_EQ(board()->button(next)->currentFrame(), 1);
    releaseButton(next);
    game->resume();
    runtime->advance(400);
    EXPECT_TRUE(board()->canDown());
    expectBeltsAtRest();
    EXPECT_EQ(board()->currentScore(), 1);
}

TEST_F(GameSixTest, AReplayInTheMiddleOfAStepLeavesNothingOfTheOldRound) {
    tapButton(frontType());
    runtime->advance(60);
    // Keeps the old board alive past dispose, so that its emptied layers can still be looked at;
    // after start, board() gives the new one.
    auto old = board();
    game->dispose();
    EXPECT_EQ(old->fruitLayer()->numChildren(), 0);
    EXPECT_EQ(old->boxLayer()->numChildren(), 0);
    EXPECT_EQ(old->buttonLayer()->numChildren(), 0);
    game->start();
    forget();
    // A second is far longer than what was left of the interrupted step, so a movement carried
    // over from the old round would have scored or made a sound by now.
    runtime->advance(1000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_EQ(board()->clockSpace(), GameView::FIRST_CLOCK_SPACE);
    expectBeltsAtRest();
}

TEST_F(GameSixTest, TheGameListsRowMakesThisGame) {
    EXPECT_TRUE(std::dynamic_pointer_cast<GameSix>(zorvik::Define::make(GameSix::CLASS_NAME)));
}

}  // namespace
}  // namespace zorvik::game_6
