// game_9's rules on the real art, driven the way the runner drives it: who wins, the countdown with
// its dark layer, steps and shoves, the ring-out fall and the two endings, pauses, and two fingers at
// once.
#include "../pattern/MiniGameFixture.h"

#include <engine/Library.h>
#include <engine/Tween.h>

#include "game/miniGame/game_9/GameNine.h"
#include "game/miniGame/game_9/model/GameModel.h"
#include "game/miniGame/game_9/view/GameView.h"

#include <stdexcept>

namespace zorvik::testing {
namespace {

using game_9::GameModel;
using game_9::GameView;

// ---- who wins ----

struct ResultCase {
    double left, right;
    bool timeUp;
    int expected;
};

std::ostream& operator<<(std::ostream& os, const ResultCase& c) {
    return os << (c.timeUp ? "time up " : "ring-out ") << c.left << " / " << c.right;
}

class Game9CheckResult : public ::testing::TestWithParam<ResultCase> {
protected:
    engine::testing::Headless runtime;
};

TEST_P(Game9CheckResult, GivesTheWinnerOrGoesOn) {
    const auto& c = GetParam();
    EXPECT_EQ(GameModel::getInstance().checkResult(c.left, c.right, 640, c.timeUp, 90, 1190), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Game9CheckResult,
                         ::testing::Values(
                             // The clock ran out: the chick nearer the centre line wins; equal distances draw.
                             ResultCase{250, 1030, true, 0}, ResultCase{500, 780, true, 0},
                             ResultCase{700, 800, true, 1},  // a = -60 (past the line), b = 160
                             ResultCase{400, 700, true, 2},  // a = 240, b = 60
                             ResultCase{600, 700, true, 1}, ResultCase{560, 700, true, 2},
                             ResultCase{600, 590, true, 2},  // the right chick has crossed the line: it is the nearer
                             // A ring-out test: on or beyond an edge is out.
                             ResultCase{250, 1030, false, 0}, ResultCase{91, 1189, false, 0},
                             ResultCase{90, 1030, false, 2}, ResultCase{70, 800, false, 2},
                             ResultCase{250, 1190, false, 1}, ResultCase{250, 1235, false, 1},
                             // Both out at once: the right edge is read first.
                             ResultCase{90, 1190, false, 1}));

TEST(Game9Model, IsAGuardedSingleton) {
    engine::testing::Headless runtime;
    auto& model = GameModel::getInstance();
    EXPECT_EQ(&model, &GameModel::getInstance());
    try {
        GameModel second;
        FAIL() << "a second model was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "instance has been already created!");
    }
}

// ---- the match ----

class GameNineTest : public MiniGameTest<game_9::GameNine, GameView> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MiniGameTest::SetUp());
        built = runtime->now();
    }
    engine::MovieClipPtr chick(bool left) const { return left ? board()->chick1() : board()->chick2(); }
    // A finger on a chick, where its body is drawn.
    void pressChick(bool left) {
        auto c = chick(left);
        tap(c->x(), c->y() + 20);
    }
    // From the build to just past the start signal.
    void waitForStart() {
        runtime->advance(built + GameView::COUNT_FROM * GameView::COUNT_MS + 10 - runtime->now());
        ASSERT_TRUE(board()->isStart());
    }
    // Lets every step and shove under way end.
    void settle() { runtime->advance(250); }
    // The countdown's number as shown: the digits of its row, or "go" for the start signal.
    std::string shownNumber() const {
        auto layer = board()->numberLayer();
        if (!layer || layer->numChildren() != 1) return "(none)";
        auto shown = layer->getChildAt(0);
        // The start signal is a clip, a number a row of digit clips.
        if (std::dynamic_pointer_cast<engine::MovieClip>(shown)) return "go";
        std::string digits;
        for (auto& d : std::dynamic_pointer_cast<engine::DisplayObjectContainer>(shown)->children()) {
            auto digit = std::dynamic_pointer_cast<engine::MovieClip>(d);
            if (auto num = digit->child<engine::MovieClip>("num")) digit = num;
            digits += static_cast<char>('0' + digit->currentFrame() - 1);
        }
        return digits;
    }
    double shownAlpha() const { return board()->numberLayer()->getChildAt(0)->alpha(); }
    // Both chicks put where a test wants them (between presses, as if shoved there).
    void placeChicks(double left, double right) {
        chick(true)->setX(left);
        chick(false)->setX(right);
    }
    int64_t built = 0;
};

TEST_F(GameNineTest, WithNoPressAtAllTheClockEndsADrawThreeSecondsAfterItsTenSeconds) {
    EXPECT_EQ(clock(), 10000);
    runtime->advance(3000 + 10000 - 100);
    EXPECT_TRUE(sent.empty());
    EXPECT_GT(clock(), 0);
    runtime->advance(200);
    EXPECT_EQ(sent, std::vector<std::string>{"game_over 0 0"});
    EXPECT_DOUBLE_EQ(chick(true)->x(), 250);
    EXPECT_DOUBLE_EQ(chick(false)->x(), 1030);
    EXPECT_TRUE(board()->ended());
    EXPECT_TRUE(board()->model()->isStop);
    runtime->advance(5000);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(GameNineTest, TheCountdownShowsThreeTwoOneAndGoThenTheClockRunsAndItsLayersGo) {
    const auto dark = board()->darkLayer();
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->numChildren(), 1);
    EXPECT_EQ(shownNumber(), "3");
    runtime->advance(150);
    EXPECT_DOUBLE_EQ(shownAlpha(), 1) << "each number stands a moment before fading";
    runtime->advance(600);
    EXPECT_DOUBLE_EQ(shownAlpha(), 0);
    for (auto [at, shown] : {std::pair{1000, "2"}, std::pair{2000, "1"}}) {
        runtime->advance(built + at + 5 - runtime->now());
        EXPECT_EQ(shownNumber(), shown);
        EXPECT_FALSE(board()->isClicked());
        EXPECT_EQ(clock(), 10000);
    }
    waitForStart();
    EXPECT_EQ(shownNumber(), "go");
    EXPECT_TRUE(board()->isClicked());
    EXPECT_EQ(dark->numChildren(), 0) << "presses reach the chicks from the start signal on";
    EXPECT_TRUE(board()->darkLayer()) << "the layers go a second later";
    runtime->advance(500);
    EXPECT_LT(clock(), 10000);
    runtime->advance(510);
    EXPECT_FALSE(board()->darkLayer());
    EXPECT_FALSE(board()->numberLayer());
    EXPECT_EQ(dark->parent(), nullptr);
    EXPECT_EQ(board()->prepareTimeCount(), -1);
}

TEST_F(GameNineTest, APressDuringTheCountdownMovesNothing) {
    for (int at : {100, 1200, 2900}) {
        runtime->advance(built + at - runtime->now());
        pressChick(true);
        runtime->touchBegin(3, chick(false)->x(), chick(false)->y() + 20);
        runtime->touchEnd(3, chick(false)->x(), chick(false)->y() + 20);
        tap(640, 600);
    }
    runtime->advance(300);
    EXPECT_DOUBLE_EQ(chick(true)->x(), 250);
    EXPECT_DOUBLE_EQ(chick(false)->x(), 1030);
    EXPECT_EQ(chick(true)->currentFrame(), GameView::REST_FRAME);
    EXPECT_EQ(chick(false)->currentFrame(), GameView::REST_FRAME);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(sent.empty());
    // From the start signal on, the same press steps the chick.
    waitForStart();
    pressChick(true);
    settle();
    EXPECT_DOUBLE_EQ(chick(true)->x(), 295);
}

TEST_F(GameNineTest, APressStepsThePressedChickTowardsTheOtherWithItsOwnSound) {
    waitForStart();
    struct Case {
        bool left;
        double expected;
        const char* sound;
    };
    for (auto [left, expected, sound] :
         {Case{true, 295, GameView::SOUND_SUMO_1}, Case{false, 985, GameView::SOUND_SUMO_2}}) {
        forget();
        const double otherX = chick(!left)->x();
        pressChick(left);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{sound});
        EXPECT_EQ(chick(left)->currentFrame(), GameView::PRESSED_FRAME);
        settle();
        EXPECT_DOUBLE_EQ(chick(left)->x(), expected);
        EXPECT_DOUBLE_EQ(chick(!left)->x(), otherX) << "apart, the other chick is not shoved";
    }
    // Frame 2 stays from the first press on.
    runtime->advance(2000);
    EXPECT_EQ(chick(true)->currentFrame(), GameView::PRESSED_FRAME);
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameNineTest, APressStopsTheOtherChicksOwnStepWhereItIs) {
    waitForStart();
    pressChick(true);
    runtime->advance(100);
    const double midway = chick(true)->x();
    ASSERT_GT(midway, 250);
    ASSERT_LT(midway, 295);
    pressChick(false);
    settle();
    EXPECT_DOUBLE_EQ(chick(true)->x(), midway);
    EXPECT_DOUBLE_EQ(chick(false)->x(), 985);
    // Stopped, not shoved: its last movement is still its own step.
    EXPECT_TRUE(board()->chick1IsAdd());
}

TEST_F(GameNineTest, TouchingChicksShoveEachOtherBack) {
    waitForStart();
    placeChicks(500, 590);
    pressChick(true);
    EXPECT_FALSE(board()->chick2IsAdd());
    settle();
    EXPECT_DOUBLE_EQ(chick(true)->x(), 545);
    EXPECT_DOUBLE_EQ(chick(false)->x(), 635);
    pressChick(false);
    settle();
    EXPECT_DOUBLE_EQ(chick(true)->x(), 500);
    EXPECT_DOUBLE_EQ(chick(false)->x(), 590);
    // Their boxes no longer meet 110 px apart.
    placeChicks(500, 610);
    pressChick(true);
    settle();
    EXPECT_DOUBLE_EQ(chick(false)->x(), 610);
}

struct RingOutCase {
    const char* name;
    bool fifthByLeft;
};

class Game9RingOut : public GameNineTest, public ::testing::WithParamInterface<RingOutCase> {};

TEST_P(Game9RingOut, FourShovesTakeTheLeftChickToSeventyAndTheNextPressEndsTheMatch) {
    waitForStart();
    // The right chick in touch, pressing four times: both go left 45 px a press.
    placeChicks(250, 340);
    for (int i = 0; i < 4; ++i) {
        pressChick(false);
        settle();
    }
    EXPECT_DOUBLE_EQ(chick(true)->x(), 70);
    EXPECT_DOUBLE_EQ(chick(false)->x(), 160);
    EXPECT_TRUE(sent.empty()) << "a chick shoved over its edge is declared out at the next press";
    EXPECT_FALSE(board()->ended());

    forget();
    pressChick(GetParam().fifthByLeft);
    EXPECT_TRUE(board()->ended());
    EXPECT_EQ(board()->result(), GameModel::RIGHT_WINS);
    EXPECT_EQ(soundsPlayed().back(), GameView::SOUND_TIME_UP);
    EXPECT_TRUE(board()->model()->isStop) << "the clock stops";
    const int shown = clock();
    // The fall: linear, 15 px outward and 350 px down in 0.2 s.
    runtime->advance(100);
    EXPECT_NEAR(chick(true)->x(), 62.5, 1.5);
    EXPECT_NEAR(chick(true)->y(), 680, 20);
    EXPECT_TRUE(sent.empty());
    runtime->advance(110);
    EXPECT_DOUBLE_EQ(chick(true)->x(), 55);
    EXPECT_DOUBLE_EQ(chick(true)->y(), 855);
    EXPECT_EQ(sent, std::vector<std::string>{"game_over 2 1"});
    // The presses are unhooked and the clock stands.
    forget();
    pressChick(false);
    runtime->advance(15000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(clock(), shown);
}

INSTANTIATE_TEST_SUITE_P(Presses, Game9RingOut,
                         ::testing::Values(RingOutCase{"fifthByRight", false}, RingOutCase{"fifthByLeft", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameNineTest, AChickExactlyOnItsEdgeIsOutAndFalls) {
    struct Case {
        double left, right;
        bool pressLeft;
        bool leftFalls;
        std::string over;
        double fallX;
    };
    for (auto [left, right, pressLeft, leftFalls, over, fallX] :
         {Case{90, 700, false, true, "game_over 2 1", 75}, Case{400, 1190, true, false, "game_over 1 1", 1205},
          Case{91, 1189, true, false, "", 0}}) {
        SCOPED_TRACE(over);
        game->dispose();
        game->start();
        built = runtime->now();
        forget();
        waitForStart();
        placeChicks(left, right);
        pressChick(pressLeft);
        runtime->advance(250);
        if (over.empty()) {
            EXPECT_TRUE(sent.empty()) << "one pixel inside the edges the match goes on";
            continue;
        }
        EXPECT_EQ(sent, std::vector<std::string>{over});
        auto fallen = chick(leftFalls);
        EXPECT_DOUBLE_EQ(fallen->x(), fallX);
        EXPECT_DOUBLE_EQ(fallen->y(), GameView::CHICK_Y + 350);
        EXPECT_DOUBLE_EQ(chick(!leftFalls)->y(), GameView::CHICK_Y) << "only the chick that is out falls";
    }
}

TEST_F(GameNineTest, TheClockEndingGivesTheChickNearerTheCentreLine) {
    waitForStart();
    placeChicks(400, 700);
    runtime->advance(10000 + 100);
    EXPECT_EQ(sent, std::vector<std::string>{"game_over 2 0"});
    // The chicks stay hooked, but the match is over: a press under the time-up overlay changes nothing.
    forget();
    pressChick(true);
    runtime->advance(300);
    EXPECT_DOUBLE_EQ(chick(true)->x(), 400);
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameNineTest, OnceTheMatchHasEndedItsPauseAndHelpButtonsDoNothing) {
    // During the fall (the runner's pauses are refused as well), and after the clock has run out.
    waitForStart();
    placeChicks(90, 700);
    pressChick(false);
    forget();
    for (auto& button : {board()->stopButton(), board()->helpButton()}) tapButton(button);
    game->stop();
    game->stop(true, true);
    EXPECT_TRUE(sent.empty());
    runtime->advance(250);
    EXPECT_EQ(sent, std::vector<std::string>{"game_over 2 1"});

    game->dispose();
    game->start();
    built = runtime->now();
    runtime->advance(3000 + 10000 + 100);
    forget();
    for (auto& button : {board()->stopButton(), board()->helpButton()}) tapButton(button);
    game->stop();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(plays("com.c.sound_btn_1"), 0);
}

TEST_F(GameNineTest, APauseDuringTheCountdownFreezesTheNumberAndTheNextComesAFullSecondAfterResume) {
    runtime->advance(1400);  // "2" fading since 1200
    ASSERT_EQ(shownNumber(), "2");
    const double alpha = shownAlpha();
    ASSERT_GT(alpha, 0);
    ASSERT_LT(alpha, 1);
    tapButton(board()->stopButton());
    EXPECT_EQ(sent, std::vector<std::string>{"game_stop"});
    runtime->advance(5000);
    EXPECT_EQ(shownNumber(), "2");
    EXPECT_DOUBLE_EQ(shownAlpha(), alpha);
    EXPECT_EQ(clock(), 10000);
    game->resume();
    runtime->advance(990);
    EXPECT_EQ(shownNumber(), "2");
    EXPECT_DOUBLE_EQ(shownAlpha(), 0) << "the fade goes on from where it stood";
    runtime->advance(20);
    EXPECT_EQ(shownNumber(), "1");
    runtime->advance(1000);
    EXPECT_TRUE(board()->isStart());
    EXPECT_EQ(shownNumber(), "go");
    // A press on the help button still works during the countdown, above the dark layer.
    forget();
    game->resume();
    runtime->advance(100);
    tapButton(board()->helpButton());
    EXPECT_EQ(sent, std::vector<std::string>{"game_help"});
}

TEST_F(GameNineTest, APauseDuringTheFallStillLetsTheEndFollow) {
    waitForStart();
    placeChicks(400, 1190);
    pressChick(true);
    runtime->advance(50);
    // Whatever pauses the view now: the fall runs on and the match ends with it.
    board()->stop(false, false);
    runtime->advance(200);
    EXPECT_EQ(sent, std::vector<std::string>{"game_over 1 1"});
    EXPECT_DOUBLE_EQ(chick(false)->x(), 1205);
    EXPECT_DOUBLE_EQ(chick(false)->y(), 855);
}

TEST_F(GameNineTest, TheRoundEndedFromInsideTheFallsEndLeavesNothingRunning) {
    waitForStart();
    // The runner disposes the game from inside the view's "game_over".
    auto c = game->addEventListener(ConstVar::GAME_OVER, [this](engine::Event&) { game->dispose(); });
    auto old = board();
    placeChicks(90, 700);
    pressChick(false);
    runtime->advance(250);
    EXPECT_EQ(sent, std::vector<std::string>{"game_over 2 1"});
    EXPECT_TRUE(old->destroyed());
    EXPECT_EQ(old->numChildren(), 0);
    EXPECT_FALSE(game->gameView());
    forget();
    runtime->advance(20000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    c.disconnect();
}

struct TwoFingersCase {
    const char* name;
    bool leftFirst;
    double left, right;
};

class Game9TwoFingers : public GameNineTest, public ::testing::WithParamInterface<TwoFingersCase> {};

TEST_P(Game9TwoFingers, TwoTouchBeginsInOneFrameAreTwoWholePressesInTheirOrder) {
    waitForStart();
    placeChicks(500, 590);
    const auto at = [this](bool left) { return engine::Point{chick(left)->x(), chick(left)->y() + 20}; };
    const bool first = GetParam().leftFirst;
    const auto p1 = at(first), p2 = at(!first);
    // Both fingers come down before the next frame.
    runtime->runtime().post([&] { runtime->runtime().input().touchBegin(1, p1.x, p1.y); });
    runtime->runtime().post([&] { runtime->runtime().input().touchBegin(2, p2.x, p2.y); });
    runtime->advance(0);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{first ? GameView::SOUND_SUMO_1 : GameView::SOUND_SUMO_2,
                                                        first ? GameView::SOUND_SUMO_2 : GameView::SOUND_SUMO_1}));
    settle();
    // The second press stopped the first chick's own step before it had moved, and shoved it.
    EXPECT_DOUBLE_EQ(chick(true)->x(), GetParam().left);
    EXPECT_DOUBLE_EQ(chick(false)->x(), GetParam().right);
    EXPECT_EQ(chick(true)->currentFrame(), GameView::PRESSED_FRAME);
    EXPECT_EQ(chick(false)->currentFrame(), GameView::PRESSED_FRAME);
}

INSTANTIATE_TEST_SUITE_P(Orders, Game9TwoFingers,
                         ::testing::Values(TwoFingersCase{"leftFirst", true, 455, 545},
                                           TwoFingersCase{"rightFirst", false, 545, 635}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvik::testing
