// game_5's rules: the sets and their numbers, right and wrong presses with what they send, the step
// up every third cleared set, the wait for the next set across a pause, what a pause hides, and the
// position list and model helpers.
#include "../pattern/MiniGameFixture.h"

#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "game/define/Define.h"
#include "game/miniGame/game_5/GameFive.h"
#include "game/miniGame/game_5/model/GameModel.h"
#include "game/miniGame/game_5/model/xml/ConfigXml.h"
#include "game/miniGame/game_5/view/GameView.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zorvik::game_5 {
namespace {

using zorvik::testing::MiniGameTest;

// Plays game_5 with real taps on a headless runtime and checks the board, the model, the sounds
// and the sent messages after each action. byNumber gives the circles in the order a correct
// player presses them, clearSet presses them so and lets the wait run out, and expectSet checks
// the set that stands then. Time is moved on with runtime->advance, and forget drops what was
// recorded earlier, so that a later comparison sees one action alone. A second fixture further
// down covers the model and the position list without playing a game.
class GameFiveTest : public MiniGameTest<GameFive, GameView> {
protected:
    // Sorts a copy, so the board's own order stays as it is and the pointers stay usable after the
    // circles have left the board. The first element is the one right press; a later one is wrong
    // as long as one before it still stands.
    std::vector<engine::MovieClipPtr> byNumber() {
        auto circles = board()->circles();
        std::sort(circles.begin(), circles.end(), [](const auto& a, const auto& b) {
            return a->template get<int>("num") < b->template get<int>("num");
        });
        return circles;
    }
    // The circle's own x and y serve as the tap position, so this holds only while the circles'
    // parent and tap share the same coordinates.
    void press(const engine::MovieClipPtr& c) { tap(c->x(), c->y()); }
    // Presses the set in ascending order and waits for the next one.
    void clearSet() {
        for (auto& c : byNumber()) press(c);
        runtime->advance(GameView::NEXT_SET_MS + 20);
    }
    static std::shared_ptr<engine::Sprite> numSp(const engine::MovieClipPtr& c) {
        return c->get<std::shared_ptr<engine::Sprite>>("numSp");
    }
    // The set on the board is whole and well formed: n circles at different places of the list,
    // different numbers from 1 to `top`, all in `look`, the list of numbers matching the circles.
    void expectSet(size_t n, int top, int look) {
        auto circles = board()->circles();
        ASSERT_EQ(circles.size(), n);
        std::set<int> nums;
        std::set<std::pair<double, double>> places;
        const auto& list = GameModel::getInstance().chickPosArr;
        for (auto& c : circles) {
            const int num = c->get<int>("num");
            EXPECT_GE(num, 1);
            EXPECT_LE(num, top);
            nums.insert(num);
            places.insert({c->x(), c->y()});
            EXPECT_NE(std::find(list.begin(), list.end(), CirclePos{c->x(), c->y()}), list.end());
            EXPECT_EQ(c->currentFrame(), look);
            EXPECT_FALSE(c->mouseChildren()) << "pressed as a whole";
            ASSERT_TRUE(numSp(c));
            EXPECT_EQ(numSp(c)->parent(), c.get()) << "the number turns with its circle";
            // The sprite has one child per digit: 7 has one, 27 has two.
            EXPECT_EQ(numSp(c)->numChildren(), num >= 10 ? 2 : 1);
            const double speed = c->get<double>("speed");
            EXPECT_GE(speed, -GameView::MAX_SPEED);
            EXPECT_LT(speed, GameView::MAX_SPEED);
        }
        EXPECT_EQ(nums.size(), n) << "numbers differ";
        EXPECT_EQ(places.size(), n) << "places differ";
        std::vector<int> listed = board()->numArr();
        std::sort(listed.begin(), listed.end());
        // A std::set iterates in ascending order, so the sorted list must equal it. A number
        // listed twice, or left behind after its circle went, fails here.
        EXPECT_EQ(listed, std::vector<int>(nums.begin(), nums.end()));
    }
    // Notes the rotations, lets three frames pass and compares. One changed circle is enough,
    // since a drawn speed may be close to 0. The call itself moves time on, and it pairs circles
    // by index, so it must not span the arrival of a new set, which could be longer than the noted
    // list.
    bool turning() {
        std::vector<double> before;
        for (auto& c : board()->circles()) before.push_back(c->rotation());
        runtime->advanceFrames(3);
        auto circles = board()->circles();
        for (size_t i = 0; i < circles.size(); ++i)
            if (circles[i]->rotation() != before[i]) return true;
        return false;
    }
};

// The round is started anew without advancing the time in between, so the checks in the loop see
// the circles while they are still growing.
TEST_F(GameFiveTest, TheFirstSetHoldsThreeDifferentNumbersUpToThirtyInTheFirstLook) {
    // Several rounds, so that the random draws vary.
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(GameModel::getInstance().level, 0);
        EXPECT_EQ(GameModel::getInstance().currentType, 1);
        EXPECT_EQ(board()->totalNum(), GameView::START_NUM);
        expectSet(3, 30, 1);
        for (auto& c : board()->circles()) {
            EXPECT_TRUE(numSp(c)->visible());
            EXPECT_LT(c->scaleX(), 1) << "pops in";
        }
        game->dispose();
        game->start();
    }
    runtime->advance(1000);
    for (auto& c : board()->circles()) EXPECT_EQ(c->scaleX(), 1);
    EXPECT_TRUE(turning()) << "circles turn before the clock starts";
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
}

// Each press sends four counts: 50001 and 50002 with 1, 50003 and 50004 with the score so far, so
// the second press sends 2 for the latter pair. The score change goes out once, after the last
// press, which makes thirteen messages.
TEST_F(GameFiveTest, ASetPressedInOrderScoresThreeSendsTwelveCountsOneScoreAndThreeSeconds) {
    // An empty spot starts the clock without touching a circle, so the bonus can be measured on a
    // clock that already runs.
    tap(640, 760);
    runtime->advance(2000);
    const int before = clock();
    forget();
    auto circles = byNumber();
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        press(circles[i]);
        EXPECT_FALSE(circles[i]->parent());
        EXPECT_FALSE(numSp(circles[i]) && numSp(circles[i])->parent()) << "its digit row goes";
        const std::string score = std::to_string(i + 1);
        for (auto s : {"send_new_count 50001 1 save", "send_new_count 50002 1 save"}) expected.push_back(s);
        expected.push_back("send_new_count 50003 " + score + " round");
        expected.push_back("send_new_count 50004 " + score + " round");
    }
    expected.push_back("game_score_change 3");
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(board()->currentScore(), 3);
    EXPECT_EQ(board()->count(), 1);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{GameView::SOUND_CORRECT, GameView::SOUND_CORRECT,
                                                        GameView::SOUND_CORRECT, MiniGameView::SOUND_ADD_TIME}));
    ASSERT_TRUE(board()->timeAddPlaying());
    EXPECT_EQ(board()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 4);
    runtime->advance(40);
    EXPECT_NEAR(clock(), before + GameView::ADD_TIME - 40, 40);
    // A tick at each circle's place, on top of everything; they take themselves off.
    int ticks = 0;
    for (auto& c : board()->children())
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c); clip && clip->linkage() == GameView::GOU_MC) {
            ++ticks;
            EXPECT_FALSE(clip->mouseEnabled());
        }
    EXPECT_EQ(ticks, 3);
    // The next set, of the same size, 500 ms after the last press.
    EXPECT_TRUE(board()->isShowChickDelay());
    // With the 40 ms above this comes to 480 ms after the last press, just short of the 500; the
    // next 40 lead to 520, just past it.
    runtime->advance(GameView::NEXT_SET_MS - 60);
    EXPECT_TRUE(board()->circles().empty());
    runtime->advance(40);
    EXPECT_FALSE(board()->isShowChickDelay());
    expectSet(3, 30, 1);
    runtime->advance(2000);
    for (auto& c : board()->children())
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c)) {
            EXPECT_NE(clip->linkage(), GameView::GOU_MC);
        }
}

// The lowest number is pressed first and then the highest while the middle one still stands, so
// the second press is wrong whatever numbers were drawn.
TEST_F(GameFiveTest, AWrongPressKeepsThePointsEarnedAndBringsASetOfTheSameSize) {
    auto circles = byNumber();
    press(circles[0]);
    EXPECT_TRUE(board()->isClicked()) << "a press on a circle starts the clock";
    forget();
    press(circles[2]);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_WRONG});
    EXPECT_TRUE(sent.empty()) << "a wrong press sends nothing";
    EXPECT_EQ(board()->currentScore(), 1);
    EXPECT_EQ(board()->count(), 0);
    EXPECT_TRUE(board()->circles().empty()) << "the whole set goes";
    EXPECT_TRUE(board()->numArr().empty());
    EXPECT_FALSE(circles[1]->parent());
    auto cross = std::dynamic_pointer_cast<engine::MovieClip>(board()->getChildAt(board()->numChildren() - 1));
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->linkage(), GameView::CHA_MC);
    EXPECT_EQ(cross->x(), circles[2]->x());
    EXPECT_EQ(cross->y(), circles[2]->y());
    // A press on a circle already gone changes nothing.
    forget();
    // Sent straight to the circle, because a tap at its place no longer reaches it once it has
    // left the board.
    circles[1]->dispatchEvent(engine::MouseEvent(engine::MouseEvent::MOUSE_DOWN, true, 0, 0));
    EXPECT_TRUE(sent.empty());
    runtime->advance(GameView::NEXT_SET_MS + 20);
    expectSet(3, 30, 1);
    EXPECT_EQ(GameModel::getInstance().level, 0);
    // The round's score goes out whole at the time-out, the unfinished set's point included.
    runtime->advance(30000);
    EXPECT_EQ(sentOf(ConstVar::GAME_OVER), std::vector<std::string>{"game_over 1"});
}

struct StepCase {
    int cleared;  // sets cleared so far in the round
    size_t circles;
    int top;
    int look;
};

std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << c.cleared << " cleared"; }

// Clears sets one after another and checks the set that stands after each given count.
TEST_F(GameFiveTest, EveryThirdClearedSetStepsUpSizeRangeAndLook) {
    // With steps = cleared / 3, a row expects 3 + steps circles but at most 14, numbers up to 30 *
    // (steps + 1) but at most 99, and look steps % 5 + 1. For 9 cleared that is 3 steps: 6
    // circles, 120 cut to 99, look 4. For 36 it is 12 steps: the size stays at 14 while the look
    // moves on to 3. Rows must ascend, since the loop can only clear further sets.
    const StepCase cases[] = {{0, 3, 30, 1},   {2, 3, 30, 1},   {3, 4, 60, 2},  {5, 4, 60, 2},  {6, 5, 90, 3},
                              {9, 6, 99, 4},   {12, 7, 99, 5},  {15, 8, 99, 1}, {18, 9, 99, 2}, {30, 13, 99, 1},
                              {33, 14, 99, 2}, {36, 14, 99, 3}, {45, 14, 99, 1}};
    int cleared = 0;
    for (const auto& c : cases) {
        while (cleared < c.cleared) {
            const size_t size = board()->circles().size();
            // Cleared sets add time to the clock, so 45 sets at 520 ms, over 23 s in all, fit in a
            // round that starts with 20 s.
            clearSet();
            ++cleared;
            ASSERT_LE(board()->circles().size(), 14u);
            ASSERT_GE(board()->circles().size(), size) << "sets never shrink";
            for (int n : board()->numArr()) ASSERT_LE(n, 99);
        }
        SCOPED_TRACE(c);
        EXPECT_EQ(board()->count(), c.cleared);
        EXPECT_EQ(board()->totalNum(), c.top);
        EXPECT_EQ(GameModel::getInstance().currentType, c.look);
        EXPECT_EQ(GameModel::getInstance().level, static_cast<int>(c.circles) - GameModel::SET_BASE);
        expectSet(c.circles, c.top, c.look);
    }
    // A new round starts again from the smallest sets in the first look.
    game->dispose();
    game->start();
    EXPECT_EQ(GameModel::getInstance().level, 0);
    EXPECT_EQ(GameModel::getInstance().currentType, 1);
    expectSet(3, 30, 1);
}

TEST_F(GameFiveTest, APauseDuringTheWaitBringsTheNextSetFiveHundredMillisecondsAfterTheResume) {
    for (bool help : {false, true}) {
        auto circles = byNumber();
        press(circles[1]);  // wrong: the wait begins
        // 300 ms of the wait pass before the stop. If only the other 200 were left after the
        // resume, a set would already stand at the check 470 ms later; the empty board there
        // proves that the wait starts over.
        runtime->advance(300);
        game->stop(help);
        runtime->advance(3000);
        EXPECT_TRUE(board()->circles().empty()) << "help " << help;
        game->resume();
        runtime->advance(GameView::NEXT_SET_MS - 30);
        EXPECT_TRUE(board()->circles().empty()) << "help " << help;
        runtime->advance(60);
        EXPECT_EQ(board()->circles().size(), 3u) << "help " << help;
    }
}

TEST_F(GameFiveTest, WhileThePauseMenuOrTheHelpIsOpenNoNumberShowsAndNothingTurns) {
    tap(640, 760);
    runtime->advance(1000);
    for (bool help : {false, true}) {
        game->stop(help);
        EXPECT_EQ(sent.back(), help ? ConstVar::GAME_HELP : ConstVar::GAME_STOP);
        for (auto& c : board()->circles()) EXPECT_FALSE(numSp(c)->visible()) << "help " << help;
        EXPECT_FALSE(turning()) << "help " << help;
        EXPECT_FALSE(board()->chick()->isPlaying()) << "help " << help;
        // A press that reached a paused board (the overlays cover it) takes nothing.
        const int score = board()->currentScore();
        // The lowest number is the right press and would score on a running board. Sending the
        // event to the circle itself gets past whatever covers the board.
        byNumber().front()->dispatchEvent(engine::MouseEvent(engine::MouseEvent::MOUSE_DOWN, true, 0, 0));
        EXPECT_EQ(board()->currentScore(), score);
        EXPECT_EQ(board()->circles().size(), 3u);
        game->resume();
        for (auto& c : board()->circles()) EXPECT_TRUE(numSp(c)->visible()) << "help " << help;
        EXPECT_TRUE(turning()) << "help " << help;
        EXPECT_TRUE(board()->chick()->isPlaying()) << "help " << help;
    }
    // The time-out hides them too.
    runtime->advance(25000);
    ASSERT_EQ(sentOf(ConstVar::GAME_OVER).size(), 1u);
    for (auto& c : board()->circles()) EXPECT_FALSE(numSp(c)->visible());
    EXPECT_FALSE(turning());
}

TEST_F(GameFiveTest, AClickBesideTheCirclesOrDuringTheWaitOnlyStartsTheClock) {
    const auto nums = board()->numArr();
    tap(640, 760);
    EXPECT_TRUE(board()->isClicked());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(board()->numArr(), nums);
    EXPECT_EQ(board()->circles().size(), 3u);
    EXPECT_EQ(board()->currentScore(), 0);
    // During the wait, on the empty board: the wait runs on undisturbed.
    press(byNumber()[2]);
    ASSERT_TRUE(board()->circles().empty());
    runtime->advance(200);
    forget();
    tap(640, 760);
    tap(300, 500);  // where a circle may stand
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    // The 200 ms above and these 270 bring the wait to 470, and 60 more to 530. Had the taps
    // started it anew, only 330 would have passed by then and the board would still be empty.
    runtime->advance(GameView::NEXT_SET_MS - 200 - 30);
    EXPECT_TRUE(board()->circles().empty());
    runtime->advance(60);
    EXPECT_EQ(board()->circles().size(), 3u);
}

TEST_F(GameFiveTest, TheGameListsRowMakesThisGameAndTheModelIsGuarded) {
    // Going through Define::make checks both that the name is known there and that it yields this
    // class; another type makes the cast null.
    EXPECT_TRUE(std::dynamic_pointer_cast<GameFive>(zorvik::Define::make(GameFive::CLASS_NAME)));
    EXPECT_FALSE(engine::Multitouch::touchPointMode()) << "game_5 leaves touch input alone";
    try {
        GameModel second;
        FAIL() << "a second model was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "instance has been already created!");
    }
}

// ---- the model and the position list ----

class GameFiveModelTest : public ::testing::Test {
protected:
    // A fixture member, so each test gets a new headless runtime; no game is started on it.
    engine::testing::Headless runtime;
    GameModel& model() { return GameModel::getInstance(); }
};

TEST_F(GameFiveModelTest, TheListHoldsTheFifteenGivenPositionsInOrder) {
    // Fifteen places are one more than the largest set of 14 needs, so even that set can stand
    // without sharing a place.
    const std::vector<CirclePos> given = {{120, 250},  {110, 400},  {160, 540}, {300, 180}, {530, 120},
                                          {860, 100},  {390, 330},  {300, 500}, {500, 600}, {880, 340},
                                          {1050, 190}, {1120, 400}, {950, 550}, {800, 680}, {1100, 530}};
    EXPECT_EQ(ConfigXml::getInstance().getInfo(), given);
    EXPECT_EQ(model().chickPosArr, given);
    EXPECT_EQ(model().totalType, 5);
}

TEST_F(GameFiveModelTest, ThePositionsOfEveryGroupUnderTheRootComeInDocumentOrder) {
    pugi::xml_document doc;
    ASSERT_TRUE(
        doc.load_string("<root><poses><frog x='1' y='2'/><frog x='3.5' y='4'/></poses>"
                        "<!-- a note --><poses><frog x='5'/></poses></root>"));
    // The two groups are joined into one list, the note between them adds nothing, and the missing
    // y of the last frog reads as 0.
    EXPECT_EQ(ConfigXml::read(doc.child("root")), (std::vector<CirclePos>{{1, 2}, {3.5, 4}, {5, 0}}));
}

TEST_F(GameFiveModelTest, PositionsAreDrawnWithoutRepeatsAsManyAsTheLevelAsks) {
    for (int level = 0; level <= 11; ++level) {
        for (int draw = 0; draw < 10; ++draw) {
            auto places = model().getChickPos(level);
            ASSERT_EQ(places.size(), static_cast<size_t>(level + 3));
            std::set<std::pair<double, double>> distinct;
            for (auto& p : places) distinct.insert({p.x, p.y});
            EXPECT_EQ(distinct.size(), places.size());
        }
    }
    // Every place comes up first sometimes: the draw is over the whole list.
    std::set<std::pair<double, double>> firsts;
    // With an even draw, a given place is missing from all 400 firsts with a chance of
    // (14/15)^400, about one in 10^12, so a failure points to the draw and not to bad luck.
    for (int draw = 0; draw < 400; ++draw) {
        auto p = model().getChickPos(0).front();
        firsts.insert({p.x, p.y});
    }
    EXPECT_EQ(firsts.size(), 15u);
    // More than the list holds: every place once.
    EXPECT_EQ(model().getChickPos(40).size(), 15u);
}

TEST_F(GameFiveModelTest, ANumberIsTheMinimumWhenNoNumberOnTheBoardIsSmaller) {
    struct Case {
        std::vector<int> nums;
        int num;
        bool min;
    };
    // An equal number does not count as smaller, so 9 is the minimum of a list that holds only 9.
    // The rows with {30, 2} show that the list need not be sorted, and in an empty list nothing is
    // smaller than 40.
    const Case cases[] = {{{5, 9, 12}, 5, true}, {{5, 9, 12}, 9, false}, {{5, 9, 12}, 12, false}, {{9}, 9, true},
                          {{}, 40, true},        {{30, 2}, 2, true},     {{30, 2}, 30, false}};
    for (const auto& c : cases) EXPECT_EQ(model().checkIsMin(c.nums, c.num), c.min) << c.num;
}

}  // namespace
}  // namespace zorvik::game_5
