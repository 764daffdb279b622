// The view pattern every mini-game shares, one suite for all of them: each game adds a row (how to
// make it, a point on its board that is none of its own things, and a way to score once).
#include "MiniGameFixture.h"
#include "ProbeGame.h"

#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "game/miniGame/game_1/GameOne.h"
#include "game/miniGame/game_1/view/GameView.h"
#include "game/miniGame/game_10/GameTen.h"
#include "game/miniGame/game_10/view/GameView.h"
#include "game/miniGame/game_11/GameEleven.h"
#include "game/miniGame/game_11/view/GameView.h"
#include "game/miniGame/game_12/GameTwelve.h"
#include "game/miniGame/game_12/view/GameView.h"
#include "game/miniGame/game_13/GameThirteen.h"
#include "game/miniGame/game_13/view/GameView.h"
#include "game/miniGame/game_14/GameFourteen.h"
#include "game/miniGame/game_14/view/GameView.h"
#include "game/miniGame/game_15/GameFifteen.h"
#include "game/miniGame/game_15/view/GameView.h"
#include "game/miniGame/game_2/GameTwo.h"
#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"
#include "game/miniGame/game_3/GameThree.h"
#include "game/miniGame/game_3/view/GameView.h"
#include "game/miniGame/game_4/GameFour.h"
#include "game/miniGame/game_4/view/GameView.h"
#include "game/miniGame/game_5/GameFive.h"
#include "game/miniGame/game_5/view/GameView.h"
#include "game/miniGame/game_6/GameSix.h"
#include "game/miniGame/game_6/view/GameView.h"
#include "game/miniGame/game_7/GameSeven.h"
#include "game/miniGame/game_7/view/GameView.h"
#include "game/miniGame/game_8/GameEight.h"
#include "game/miniGame/game_8/model/GameModel.h"
#include "game/miniGame/game_8/view/GameView.h"
#include "game/miniGame/game_9/GameNine.h"
#include "game/miniGame/game_9/view/GameView.h"

#include <algorithm>
#include <functional>

namespace zorvik::testing {
namespace {

struct PatternRow {
    std::string name;
    std::function<std::shared_ptr<AbstractMiniGame>()> make;
    // A press here starts the clock through the view's own trigger, touching none of the game's things.
    engine::Point board;
    // Raises the score by at least one (and, in most games, starts the clock). It may take clock time.
    std::function<void(MiniGameFixture&)> scoreOnce;
    // The clock time that scoreOnce lets run (a score that comes some time after its press).
    int scoreMs = 0;
    // What the view sends at time-out before "game_over", for a score (the game's last sends).
    std::function<std::vector<std::string>(int score)> lastSends = nullptr;
    // What the board press scores on a round that has waited 2 s for it (where pressing anywhere
    // also plays: game_12's first press drops the row, and a row always lands at least a brick).
    int boardScore = 0;
    // For a game whose world plays on by itself once the clock has started (game_14: a chick set
    // back into a gap falls through it, scoring and taking its clock): brings that world to a
    // standstill after the clock's start, so a case sees only what its own presses made.
    std::function<void(MiniGameFixture&)> stillWorld = nullptr;
    // The duel's differences. Its clock starts by itself this long after the build (a countdown),
    // never at a press; it takes no time (addTime does nothing, no time-added clip); it keeps no
    // score, and "game_over" carries what `over` says instead of the score.
    int countdownMs = 0;
    bool takesTime = true;
    std::function<std::string(MiniGameFixture&)> over = nullptr;
};

constexpr int ROW_GAME_2_SCORE_MS = 200;
constexpr int ROW_GAME_4_SCORE_MS = 250;
constexpr int ROW_GAME_6_SCORE_MS = 400;
// The road has run 600 px (one point) by its 18th move tick.
constexpr int ROW_GAME_11_SCORE_MS = 20 * game_11::GameView::MOVE_MS;
// The row's landing bricks have landed (0.3 s) and the next row hangs at an edge.
constexpr int ROW_GAME_12_SCORE_MS = 400;
// The duel's press comes within a poll tick of its clock's start.
constexpr int ROW_GAME_9_SCORE_MS = 50;
// The hammer lands on its 24th belt tick.
constexpr int ROW_GAME_13_SCORE_MS = 26 * game_13::GameView::BELT_MS;
// A jet press makes the first entry at its sixth move tick; the next tick catches it.
constexpr int ROW_GAME_10_SCORE_MS = 8 * game_10::GameView::MOVE_MS;

// The first pair comes on the 10th world tick; moved up to the chick with its gap around it, it is
// passed three ticks later.
constexpr int ROW_GAME_14_SCORE_MS = 14 * game_14::GameView::WORLD_MS;

// game_8's balls and clocks come by themselves, and a standing tray catches some: the row holds both
// back (the model's waits, read at every poll tick) so that only the ball scoreOnce lets go scores.
// That ball scores when it reaches the pipe: a throw, two legs and the flight to the pipe.
constexpr int ROW_GAME_8_HOLD = 1 << 30;
constexpr int ROW_GAME_8_SCORE_MS = 3300;
void holdGame8Back() {
    auto& model = game_8::GameModel::getInstance();
    model.thingDelay = ROW_GAME_8_HOLD;
    model.clockBaseDelay = ROW_GAME_8_HOLD;
}

std::ostream& operator<<(std::ostream& os, const PatternRow& row) { return os << row.name; }

const PatternRow ROWS[] = {
    {"game_1",
     [] { return std::make_shared<game_1::GameOne>(); },
     {80, 760},
     [](MiniGameFixture& f) {
         auto chick = f.viewAs<game_1::GameView>()->chickLayer()->getChildAt(0);
         f.tap(chick->x(), chick->y());
     }},
    // A hop onto a nest (over the water if the next slot is water) scores as the line's slide ends.
    {"game_2",
     [] { return std::make_shared<game_2::GameTwo>(); },
     {640, 250},
     [](MiniGameFixture& f) {
         auto v = f.viewAs<game_2::GameView>();
         f.tapButton(v->typeAhead(1) == game_2::GameModel::WATER ? v->twoButton() : v->oneButton());
         f.runtime->advance(ROW_GAME_2_SCORE_MS);
     },
     ROW_GAME_2_SCORE_MS},
    {"game_15",
     [] { return std::make_shared<game_15::GameFifteen>(); },
     {100, 760},
     [](MiniGameFixture& f) {
         // The first press only shows the sum; a right judgement of it scores.
         auto v = f.viewAs<game_15::GameView>();
         if (v->isOnce()) f.tap(100, 760);
         f.tapButton(v->proposalIsRight() ? v->gouButton() : v->chaButton());
     }},
    {"game_3",
     [] { return std::make_shared<game_3::GameThree>(); },
     {60, 760},
     [](MiniGameFixture& f) {
         // Flip every chick of the grid's second colour to the first: the grid clears and scores.
         auto board = f.viewAs<game_3::GameView>();
         const int first = board->chickArr().front()->get<int>("color");
         const auto chicks = board->chickArr();
         for (auto& chick : chicks)
             if (chick->get<int>("color") != first) f.tap(chick->x(), chick->y());
     }},
    // The first hop, up-left onto a whole cloud: the point comes at the landing, when the slide is over.
    {"game_4",
     [] { return std::make_shared<game_4::GameFour>(); },
     {640, 760},
     [](MiniGameFixture& f) {
         f.tapButton(f.viewAs<game_4::GameView>()->leftButton());
         f.runtime->advance(ROW_GAME_4_SCORE_MS);
     },
     ROW_GAME_4_SCORE_MS},
    // Presses the first set's circles in ascending order: the set is cleared and the score sent.
    {"game_5",
     [] { return std::make_shared<game_5::GameFive>(); },
     {640, 760},
     [](MiniGameFixture& f) {
         auto circles = f.viewAs<game_5::GameView>()->circles();
         std::sort(circles.begin(), circles.end(), [](const auto& a, const auto& b) {
             return a->template get<int>("num") < b->template get<int>("num");
         });
         for (auto& c : circles) f.tap(c->x(), c->y());
     }},
    // The wall between two boxes; the score rises when the egg has landed in its box, with the
    // clock running from the press on.
    {"game_6",
     [] { return std::make_shared<game_6::GameSix>(); },
     {470, 380},
     [](MiniGameFixture& f) {
         auto v = f.viewAs<game_6::GameView>();
         const int type = v->fruitLayer()->getChildAt(0)->get<int>("type");
         f.tapButton(v->button(type));
         f.runtime->advance(ROW_GAME_6_SCORE_MS);
     },
     ROW_GAME_6_SCORE_MS},
    {"game_7",
     [] { return std::make_shared<game_7::GameSeven>(); },
     {80, 760},
     [](MiniGameFixture& f) {
         // An insect put on the tree beside the chick; a second press while the chick is on its way
         // eats it at once.
         auto v = f.viewAs<game_7::GameView>();
         auto insect = v->thingLayer()->getChildAt(0);
         const auto p = v->chickPos();
         const double x = p.x < 900 ? p.x + 180 : p.x - 180;
         insect->setPosition(x, p.y);
         f.tap(x, p.y);
         f.tap(x, p.y);
     }},
    // A press anywhere throws a hammer: the board point's lands between the eggs; the scoring one is
    // aimed where the fourth starting egg stands when the hammer comes down 24 belt ticks later.
    {"game_13",
     [] { return std::make_shared<game_13::GameThirteen>(); },
     {520, 300},
     [](MiniGameFixture& f) {
         f.tap(1080 - 24 * game_13::GameView::START_SPEED, 300);
         f.runtime->advance(ROW_GAME_13_SCORE_MS);
     },
     ROW_GAME_13_SCORE_MS,
     [](int score) { return std::vector<std::string>{"send_new_count 130004 " + std::to_string(score) + " round"}; }},
    // The first press on the sky starts the ride; the score is the distance.
    {"game_11",
     [] { return std::make_shared<game_11::GameEleven>(); },
     {640, 150},
     [](MiniGameFixture& f) {
         f.tap(640, 150);
         f.runtime->advance(ROW_GAME_11_SCORE_MS);
     },
     ROW_GAME_11_SCORE_MS,
     nullptr,
     0,
     // The move timer stopped: no more distance (score) and no clock ridden into.
     [](MiniGameFixture& f) { f.viewAs<game_11::GameView>()->moveTimer()->stop(); }},
    {"game_8",
     [] {
         holdGame8Back();
         return std::make_shared<game_8::GameEight>();
     },
     {640, 300},
     [](MiniGameFixture& f) {
         // One ball, with the tray put where it lands.
         auto v = f.viewAs<game_8::GameView>();
         game_8::GameModel::getInstance().thingDelay = 0;
         f.tap(640, 300);
         for (int t = 0; t < 100 && v->thrown() == 0; t += 5) f.runtime->advance(5);
         holdGame8Back();
         auto ball = v->thingLayer()->getChildAt(v->thingLayer()->numChildren() - 1);
         for (int t = 0; t < 500 && !ball->has("targetX"); t += 5) f.runtime->advance(5);
         v->tray()->setX(
             std::clamp<double>(ball->get<int>("targetX"), game_8::GameView::TRAY_MIN_X, game_8::GameView::TRAY_MAX_X));
         for (int t = 0; t < ROW_GAME_8_SCORE_MS && v->currentScore() == 0 && !v->destroyed(); t += 10)
             f.runtime->advance(10);
     },
     ROW_GAME_8_SCORE_MS},
    // A press at once drops the row while it hangs at its edge: its outermost brick overlaps the base
    // and lands. The next row, that one brick at an edge, lands nothing where the board press drops it.
    {"game_12",
     [] { return std::make_shared<game_12::GameTwelve>(); },
     {640, 500},
     [](MiniGameFixture& f) {
         f.tap(640, 500);
         f.runtime->advance(ROW_GAME_12_SCORE_MS);
     },
     ROW_GAME_12_SCORE_MS,
     nullptr,
     // After 2 s the row hangs at the far edge: its outermost brick lands.
     1},
    // The open sky; the scoring press is a jet's, and the first entry it brings is put on the chick.
    {"game_10",
     [] { return std::make_shared<game_10::GameTen>(); },
     {640, 400},
     [](MiniGameFixture& f) {
         auto v = f.viewAs<game_10::GameView>();
         f.tapButton(v->leftButton());
         f.runtime->advance(7 * game_10::GameView::MOVE_MS);
         auto entry = v->itemLayer()->getChildAt(v->itemLayer()->numChildren() - 1);
         entry->setPosition(v->chick()->x(), v->chick()->y());
         f.runtime->advance(game_10::GameView::MOVE_MS);
     },
     ROW_GAME_10_SCORE_MS,
     [](int score) { return std::vector<std::string>{"send_new_count 100004 " + std::to_string(score) + " round"}; }},
    // A press anywhere flaps (and starts the clock); the first pair is brought to the chick, its gap
    // around it.
    {"game_14",
     [] { return std::make_shared<game_14::GameFourteen>(); },
     {800, 500},
     [](MiniGameFixture& f) {
         auto v = f.viewAs<game_14::GameView>();
         f.tap(800, 500);
         f.runtime->advance(10 * game_14::GameView::WORLD_MS + 5);
         auto upper = v->pillarLayer()->getChildAt(0), lower = v->pillarLayer()->getChildAt(1);
         const double shift = v->chick()->y() - 225 - (upper->y() + upper->height());
         for (auto& p : {upper, lower}) {
             p->setX(game_14::GameView::CHICK_X + 2 * game_14::GameView::PILLAR_MOVE_SPEED);
             p->setY(p->y() + shift);
         }
         f.runtime->advance(ROW_GAME_14_SCORE_MS - 10 * game_14::GameView::WORLD_MS - 5);
     },
     ROW_GAME_14_SCORE_MS,
     nullptr,
     0,
     // The world timer stopped (a pause leaves a stopped timer stopped).
     [](MiniGameFixture& f) { f.viewAs<game_14::GameView>()->worldTimer()->stop(); }},
    // The duel: "scoring" is the left chick's step after the countdown, which wins it the match at
    // time-out (result 1, state 0); with no press the match is a draw.
    {"game_9",
     [] { return std::make_shared<game_9::GameNine>(); },
     {640, 300},
     [](MiniGameFixture& f) {
         for (int i = 0; i < 400 && !f.view()->isClicked(); ++i) f.runtime->advance(10);
         auto chick = f.viewAs<game_9::GameView>()->chick1();
         f.tap(chick->x(), chick->y() + 20);
     },
     ROW_GAME_9_SCORE_MS,
     nullptr,
     0,
     nullptr,
     game_9::GameView::COUNT_FROM* game_9::GameView::COUNT_MS,
     false,
     [](MiniGameFixture& f) {
         const bool stepped = f.viewAs<game_9::GameView>()->chick1()->x() > game_9::GameView::CHICK_1_X;
         return std::string(stepped ? "game_over 1 0" : "game_over 0 0");
     }},
    {"secondTemplate",
     [] { return std::make_shared<ProbeGame>(); },
     {100, 700},
     [](MiniGameFixture& f) { f.tap(ProbeView::SQUARE_X + 20, ProbeView::SQUARE_Y + 20); }},
};

class PatternTest : public ::testing::TestWithParam<PatternRow>, public MiniGameFixture {
protected:
    void SetUp() override {
        take(GetParam().make());
        ASSERT_TRUE(view());
        ASSERT_TRUE(view()->built());
        start = view()->settings().clockStartTime;
    }
    void startClock() {
        tap(GetParam().board.x, GetParam().board.y);
        // With a countdown no press starts the clock: the countdown does, however long it has run.
        for (int waited = 0; waited <= GetParam().countdownMs && !view()->isClicked(); waited += 10)
            runtime->advance(10);
        ASSERT_TRUE(view()->isClicked());
        if (GetParam().stillWorld) GetParam().stillWorld(*this);
    }
    // What "game_over" carries now that the clock is out.
    std::string over(int score) {
        return GetParam().over ? GetParam().over(*this) : "game_over " + std::to_string(score);
    }
    bool keepsScore() const { return !GetParam().over; }
    bool stopped() const { return view()->model()->isStop; }
    int start = 0;
};

TEST_P(PatternTest, AButtonPressedBeforeAnyOtherPressLeavesTheClockUnstarted) {
    struct Case {
        bool help;
        const char* sent;
    };
    for (auto [help, expected] : {Case{false, ConstVar::GAME_STOP}, Case{true, ConstVar::GAME_HELP}}) {
        forget();
        auto button = help ? view()->helpButton() : view()->stopButton();
        // A press on a part of the button, not on the button itself, is still the button's.
        auto part = std::make_shared<engine::Sprite>();
        part->graphics().beginFill(0x000000);
        part->graphics().drawRect(20, 20, 30, 30);
        button->addChild(part);
        auto p = part->localToGlobal({35, 35});
        tap(p.x, p.y);
        EXPECT_EQ(sent, std::vector<std::string>{expected});
        EXPECT_TRUE(stopped());
        EXPECT_FALSE(view()->isClicked());
        runtime->advance(1500);
        game->resume();
        // A countdown goes on after the resume: less than its step, and it stays where it was.
        runtime->advance(GetParam().countdownMs ? 900 : 2000);
        EXPECT_FALSE(view()->isClicked()) << expected;
        EXPECT_EQ(clock(), start) << expected;
        button->removeChild(part);
    }
    // Only now does a press on the board start it.
    startClock();
    runtime->advance(1000);
    EXPECT_LT(clock(), start);
}

TEST_P(PatternTest, TimeOutSendsTheScoreAndNoPauseEvent) {
    GetParam().scoreOnce(*this);
    startClock();
    const int score = view()->currentScore();
    if (keepsScore()) {
        ASSERT_GT(score, 0);
    }
    forget();
    // What the clock holds once it has run a little: the start time, and any bonus the score earned,
    // less the time the scoring itself took.
    runtime->advance(40);
    const int left = clock() + 40;
    ASSERT_GE(left, start - GetParam().scoreMs);
    runtime->advance(left - 140);
    EXPECT_TRUE(sentOf(ConstVar::GAME_OVER).empty());
    runtime->advance(200);
    auto expected = GetParam().lastSends ? GetParam().lastSends(score) : std::vector<std::string>{};
    expected.push_back(over(score));
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(clock(), 0);
    // The back key and a deactivation during the time-up overlay open no pause menu.
    game->stop();
    game->stop(false, true);
    runtime->advance(1000);
    EXPECT_EQ(sent.size(), expected.size());
    // The next round of the same game pauses on the back key like the first.
    game->dispose();
    game->start();
    game->stop();
    EXPECT_EQ(sentOf(ConstVar::GAME_STOP).size(), 1u);
}

TEST_P(PatternTest, TheRunnersFiveSecondsAfterATimeOutLetTheRoundGoOn) {
    startClock();
    runtime->advance(start + 100);
    ASSERT_EQ(sentOf(ConstVar::GAME_OVER).size(), 1u);
    if (!GetParam().takesTime) {
        // The duel gets no extra time: the runner ends it instead.
        game->addTime(5000);
        EXPECT_EQ(clock(), 0);
        EXPECT_FALSE(view()->timeAddClip());
        return;
    }
    // The time-up overlay and the continue countdown: not charged.
    runtime->advance(4000);
    game->addTime(5000);
    game->resume();
    EXPECT_FALSE(stopped());
    runtime->advance(4900);
    EXPECT_EQ(sentOf(ConstVar::GAME_OVER).size(), 1u);
    EXPECT_GT(clock(), 0);
    runtime->advance(200);
    EXPECT_EQ(sentOf(ConstVar::GAME_OVER).size(), 2u);
}

TEST_P(PatternTest, AThreeSecondPauseIsNotCharged) {
    startClock();
    runtime->advance(5000);
    game->stop();
    EXPECT_EQ(sentOf(ConstVar::GAME_STOP).size(), 1u);
    runtime->advance(3000);
    game->resume();
    runtime->advance(1);
    EXPECT_NEAR(clock(), start - 5000, 60);
    runtime->advance(start - 5000 - 100);
    EXPECT_TRUE(sentOf(ConstVar::GAME_OVER).empty());
    runtime->advance(200);
    EXPECT_EQ(sentOf(ConstVar::GAME_OVER).size(), 1u);
}

TEST_P(PatternTest, AReplayStartsAtScoreZeroWithAFullClockWaitingForItsTrigger) {
    GetParam().scoreOnce(*this);
    startClock();
    runtime->advance(3000);
    if (keepsScore()) {
        ASSERT_GT(view()->currentScore(), 0);
    }
    auto old = view();
    game->dispose();
    EXPECT_TRUE(old->destroyed());
    EXPECT_EQ(old->numChildren(), 0);
    game->start();
    ASSERT_TRUE(view());
    ASSERT_NE(view(), old);
    EXPECT_TRUE(view()->built()) << "a replay builds at once: the game is on the stage";
    EXPECT_FALSE(stopped());
    EXPECT_EQ(view()->currentScore(), 0);
    runtime->advance(2000);
    EXPECT_FALSE(view()->isClicked());
    EXPECT_EQ(clock(), start);
    forget();
    startClock();
    runtime->advance(start + 100);
    EXPECT_EQ(sentOf(ConstVar::GAME_OVER), std::vector<std::string>{over(GetParam().boardScore)});
}

TEST_P(PatternTest, TheTimeAddedClipShowsTheAmountPausesWithTheViewAndRestarts) {
    startClock();
    if (!GetParam().takesTime) {
        runtime->advance(1000);
        const int before = clock();
        forget();
        game->addTime(5000);
        EXPECT_EQ(clock(), before);
        EXPECT_FALSE(view()->timeAddClip());
        EXPECT_TRUE(soundsPlayed().empty());
        runtime->advance(1000);
        EXPECT_NEAR(clock(), before - 1000, 40) << "the clock runs on as if nothing was added";
        return;
    }
    game->addTime(5000);
    auto clip = view()->timeAddClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent(), view()->timeAddLayer().get());
    auto num = [&] { return clip->child<engine::MovieClip>("mc_num"); };
    ASSERT_TRUE(num());
    EXPECT_EQ(num()->currentFrame(), 6);
    EXPECT_EQ(soundsPlayed().back(), MiniGameView::SOUND_ADD_TIME);
    runtime->advanceFrames(10);
    const int frame = clip->currentFrame();
    EXPECT_GT(frame, 1);
    EXPECT_EQ(num()->currentFrame(), 6);

    game->stop();
    runtime->advanceFrames(30);
    EXPECT_EQ(clip->currentFrame(), frame);
    game->resume();
    runtime->advanceFrames(5);
    EXPECT_GT(clip->currentFrame(), frame);

    // A new showing during this one starts it again with the new amount.
    game->addTime(2000);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(num()->currentFrame(), 3);
    runtime->advanceFrames(3);
    EXPECT_EQ(num()->currentFrame(), 3);
    runtime->advanceFrames(clip->totalFrames() + 2);
    EXPECT_FALSE(view()->timeAddPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(view()->timeAddLayer()->numChildren(), 0);
}

TEST_P(PatternTest, AViewBuiltAtTheFirstPlayStandsRightUnderTheHelpOverlay) {
    // The runner's first play: start, a silent pause for the help overlay, then the loader puts the
    // game on its layer.
    runtime->stage().removeChild(game);
    take(GetParam().make(), false);
    game->stop(false, false);
    EXPECT_TRUE(sent.empty());
    const bool waits = view()->settings().stageWait;
    EXPECT_EQ(view()->built(), !waits);
    stage();
    ASSERT_TRUE(view()->built());
    // A view that waited builds unpaused beneath the overlay; one built at once stays paused.
    EXPECT_EQ(stopped(), !waits);
    runtime->advance(3000);
    EXPECT_FALSE(view()->isClicked());
    if (waits) {
        // The back key reaches it and opens the pause menu above the overlay.
        game->stop();
        EXPECT_EQ(sentOf(ConstVar::GAME_STOP).size(), 1u);
    }
    // The overlay's tap resumes the round; the clock still waits for its trigger.
    game->resume();
    runtime->advance(2000);
    EXPECT_FALSE(view()->isClicked());
    EXPECT_EQ(clock(), start);
    startClock();
}

TEST_P(PatternTest, DestroyFromInsideTheViewsOwnCallbackEndsEverything) {
    startClock();
    // The round ends from inside the view's own time-out.
    auto c = game->addEventListener(ConstVar::GAME_OVER, [this](engine::Event&) { game->dispose(); });
    auto old = view();
    runtime->advance(start + 100);
    EXPECT_TRUE(old->destroyed());
    EXPECT_FALSE(game->gameView());
    forget();
    runtime->advance(30000);
    EXPECT_TRUE(sent.empty());
    c.disconnect();
}

TEST_P(PatternTest, ARoundEndedFromInsideAScoreChangeLeavesNothingRunning) {
    if (!keepsScore()) GTEST_SKIP() << "no score changes; its ending from inside its own fall is game_9's test";
    auto c = game->addEventListener(ConstVar::GAME_SCORE_CHANGE, [this](engine::Event&) { game->dispose(); });
    auto old = view();
    GetParam().scoreOnce(*this);
    EXPECT_TRUE(old->destroyed());
    EXPECT_EQ(old->numChildren(), 0);
    forget();
    runtime->advance(30000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    c.disconnect();
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PatternTest, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<PatternRow>& info) { return info.param.name; });

}  // namespace
}  // namespace zorvik::testing
