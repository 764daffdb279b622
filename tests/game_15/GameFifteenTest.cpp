// game_15's rules: the number rules of its model, the round's first press, judging, the score's
// floor, the streak's bonus time, what a right answer sends and in which order, the sums shown, the
// chicks' reactions and the ready prompt under a pause.
#include "../pattern/MiniGameFixture.h"

#include <engine/Event.h>
#include <engine/MovieClip.h>

#include "game/miniGame/game_15/GameFifteen.h"
#include "game/miniGame/game_15/model/GameModel.h"
#include "game/miniGame/game_15/view/GameView.h"

#include <map>
#include <set>
#include <stdexcept>

namespace zorvik::game_15 {
namespace {

using zorvik::testing::MiniGameTest;

// ---- the model's number rules ----

struct DrawCase {
    const char* name;
    int leaveOut;  // 0: getNum(lo, hi); else getRandNotCotainNum(leaveOut, lo, hi)
    int lo, hi;
    std::set<int> expected;  // every value drawn is one of these, and each of them is drawn
};
std::ostream& operator<<(std::ostream& os, const DrawCase& c) { return os << c.name; }

class NumberRules : public ::testing::TestWithParam<DrawCase> {
protected:
    static engine::RuntimeOptions seeded() {
        engine::RuntimeOptions o;
        o.seed = 11;
        return o;
    }
    engine::testing::Headless runtime{seeded()};
};

TEST_P(NumberRules, DrawOnlyAndEveryOneOfTheirNumbers) {
    const auto& c = GetParam();
    auto& model = GameModel::getInstance();
    std::map<int, int> seen;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++seen[c.leaveOut ? model.getRandNotCotainNum(c.leaveOut, c.lo, c.hi) : model.getNum(c.lo, c.hi)];
    std::set<int> drawn;
    for (auto [n, count] : seen) {
        drawn.insert(n);
        // Uniform: each value near its share (a loose band, the source is seeded).
        const double share = static_cast<double>(draws) / static_cast<double>(c.expected.size());
        EXPECT_NEAR(count, share, share * 0.2) << "value " << n;
    }
    EXPECT_EQ(drawn, c.expected);
}

INSTANTIATE_TEST_SUITE_P(GameFifteen, NumberRules,
                         ::testing::Values(DrawCase{"numbersOfASum", 0, 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           DrawCase{"oneNumberRange", 0, 4, 4, {4}},
                                           DrawCase{"oneOffTheSumOf2", 2, 1, 3, {1, 3}},
                                           DrawCase{"oneOffTheSumOf20", 20, 19, 21, {19, 21}},
                                           DrawCase{"leftOutAtTheLowEnd", 1, 1, 4, {2, 3, 4}},
                                           DrawCase{"leftOutAtTheHighEnd", 4, 1, 4, {1, 2, 3}},
                                           DrawCase{"leftOutOutsideTheRange", 9, 1, 3, {1, 2, 3}}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(GameFifteenModel, ARangeWithNothingButTheNumberLeftOutIsAnError) {
    engine::testing::Headless runtime;
    EXPECT_THROW(GameModel::getInstance().getRandNotCotainNum(5, 5, 5), std::invalid_argument);
    EXPECT_EQ(GameModel::getInstance().checkAddResult(7, 9), 16);
}

// ---- the round ----

class GameFifteenTest : public MiniGameTest<GameFifteen, GameView> {
protected:
    // A press and release at the middle of the face of an answer button (not its shadow).
    void pressButton(const engine::MovieClipPtr& b) {
        runtime->press(b->x(), b->y());
        runtime->release(b->x(), b->y());
    }
    void firstPress() {
        tap(100, 760);
        ASSERT_FALSE(board()->isOnce());
    }
    // Judges the shown sum: `right` true answers it rightly.
    void answer(bool right) {
        const bool proposalRight = board()->proposalIsRight();
        pressButton(proposalRight == right ? board()->gouButton() : board()->chaButton());
    }
    // Answers rightly until the shown proposal is right (or wrong), so a case can press either button.
    void showProposal(bool rightProposal) {
        for (int guard = 0; guard < 50 && board()->proposalIsRight() != rightProposal; ++guard) answer(true);
        ASSERT_EQ(board()->proposalIsRight(), rightProposal);
    }
};

TEST_F(GameFifteenTest, TheBoardWaitsWithQuestionMarksAndABlinkingPrompt) {
    auto v = board();
    // Five layers with the pause and help buttons above them.
    ASSERT_EQ(v->numChildren(), 7);
    EXPECT_EQ(v->getChildAt(5), v->stopButton());
    EXPECT_EQ(v->getChildAt(6), v->helpButton());
    int questionMarks = 0;
    for (auto& c : v->sumLayer()->children())
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c); clip && clip->linkage() == GameView::WEN_MC) {
            EXPECT_EQ(clip->y(), GameView::ROW_Y);
            EXPECT_TRUE(clip->x() == 400 || clip->x() == 640 || clip->x() == 880) << clip->x();
            ++questionMarks;
        }
    EXPECT_EQ(questionMarks, 3);
    for (int i : {0, 1}) EXPECT_EQ(v->chick(i)->currentFrame(), 1);
    EXPECT_EQ(v->gouButton()->currentFrame(), 1);
    EXPECT_EQ(v->chaButton()->currentFrame(), 1);
    runtime->advanceFrames(15);
    const double alpha = v->readyPrompt()->alpha();
    EXPECT_LT(alpha, 1);
    runtime->advance(3000);
    EXPECT_FALSE(v->isClicked());
    EXPECT_EQ(clock(), 20000);
    EXPECT_TRUE(sent.empty());
}

// Wherever the round's first press falls, it starts the clock and shows the first sum and is not judged.
TEST_F(GameFifteenTest, TheFirstPressOnlyStartsTheRoundWhereverItFalls) {
    enum Where { Gou, Cha, Board };
    for (Where where : {Gou, Cha, Board}) {
        game->dispose();
        game->start();
        forget();
        auto v = board();
        ASSERT_TRUE(v->readyPrompt()->parent());
        if (where == Board) tap(100, 760);
        else pressButton(where == Gou ? v->gouButton() : v->chaButton());
        EXPECT_TRUE(v->isClicked()) << where;
        EXPECT_FALSE(v->isOnce()) << where;
        EXPECT_TRUE(sent.empty()) << where;
        EXPECT_TRUE(soundsPlayed().empty()) << where;
        EXPECT_EQ(v->currentScore(), 0);
        EXPECT_FALSE(v->readyPrompt()->parent()) << "the prompt goes";
        EXPECT_EQ(v->gouButton()->currentFrame(), 1);
        EXPECT_EQ(v->chaButton()->currentFrame(), 1);
        EXPECT_EQ(v->result(), v->num1() + v->num2());
        // The row shows the sum: three digit rows and the two signs, no question mark.
        EXPECT_EQ(v->sumLayer()->numChildren(), 5);
        for (auto& c : v->sumLayer()->children()) {
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c)) {
                EXPECT_NE(clip->linkage(), GameView::WEN_MC);
            }
        }
        runtime->advance(1000);
        EXPECT_LT(clock(), 20000);
    }
}

struct JudgeCase {
    const char* name;
    bool rightProposal;  // the shown result is the true sum
    bool pressGou;       // the button that says "right"
    bool judgedRight;
};
std::ostream& operator<<(std::ostream& os, const JudgeCase& c) { return os << c.name; }

class Judging : public GameFifteenTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(Judging, EachAnswerScoresSendsAndReactsAsJudged) {
    const auto c = GetParam();
    firstPress();
    answer(true);
    answer(true);  // score 2, so that a wrong answer shows its point taken away
    showProposal(c.rightProposal);
    auto v = board();
    const int score = v->currentScore();
    const int streak = v->correctCount();
    // The earlier answers' reactions run out; both chicks rest.
    runtime->advanceFrames(90);
    ASSERT_EQ(v->chick(0)->currentFrame(), 1);
    ASSERT_EQ(v->chick(1)->currentFrame(), 1);
    forget();
    const auto& button = c.pressGou ? v->gouButton() : v->chaButton();
    runtime->press(button->x(), button->y());
    EXPECT_EQ(button->currentFrame(), 2) << "pressed";
    const int now = score + (c.judgedRight ? 1 : -1);
    std::vector<std::string> expected;
    if (c.judgedRight) {
        const std::string n = std::to_string(now);
        expected = {"send_new_count 150001 1 save", "send_new_count 150002 1 save",
                    "send_new_count 150003 " + n + " round", "send_new_count 150004 " + n + " round"};
    }
    expected.push_back("game_score_change " + std::to_string(now));
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(soundsPlayed(),
              std::vector<std::string>{c.judgedRight ? GameView::SOUND_CORRECT : GameView::SOUND_WRONG});
    EXPECT_EQ(v->currentScore(), now);
    EXPECT_EQ(v->correctCount(), c.judgedRight ? streak + 1 : 0);
    // The chick above the pressed button reacts, the other stays at rest.
    auto reacting = v->chick(c.pressGou ? 0 : 1);
    auto resting = v->chick(c.pressGou ? 1 : 0);
    EXPECT_EQ(reacting->currentFrame(), 2);
    EXPECT_EQ(resting->currentFrame(), 1);
    // The score's row shows the new score.
    ASSERT_EQ(v->scoreLayer()->numChildren(), 1);
    auto row = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(v->scoreLayer()->getChildAt(0));
    ASSERT_TRUE(row);
    auto digit = std::dynamic_pointer_cast<engine::MovieClip>(row->getChildAt(0));
    EXPECT_EQ(digit->currentFrame(), now + 1);
    runtime->release(button->x(), button->y());
    EXPECT_EQ(button->currentFrame(), 1) << "up again on release";
}

INSTANTIATE_TEST_SUITE_P(GameFifteen, Judging,
                         ::testing::Values(JudgeCase{"rightSumConfirmed", true, true, true},
                                           JudgeCase{"rightSumRejected", true, false, false},
                                           JudgeCase{"wrongSumConfirmed", false, true, false},
                                           JudgeCase{"wrongSumRejected", false, false, true}),
                         [](const ::testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

TEST_F(GameFifteenTest, AWrongAnswerAtZeroKeepsZeroStillSendsItAndEndsTheStreak) {
    firstPress();
    answer(true);
    answer(false);
    ASSERT_EQ(board()->currentScore(), 0);
    forget();
    answer(false);
    EXPECT_EQ(sent, std::vector<std::string>{"game_score_change 0"});
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_EQ(board()->correctNum(), 0);
    EXPECT_EQ(board()->correctCount(), 0);
    forget();
    answer(true);
    EXPECT_EQ(board()->currentScore(), 1);
    EXPECT_EQ(sent.back(), "game_score_change 1");
    EXPECT_EQ(sent.at(2), "send_new_count 150003 1 round");
}

TEST_F(GameFifteenTest, EveryFifthRightAnswerInARowAddsThreeSeconds) {
    firstPress();
    // 4 right, a wrong one, then 15 right: bonuses at the 5th, 10th and 15th of the second streak.
    std::vector<bool> answers(4, true);
    answers.push_back(false);
    answers.insert(answers.end(), 15, true);
    std::vector<int> bonusAt;
    for (size_t i = 0; i < answers.size(); ++i) {
        forget();
        answer(answers[i]);
        if (plays(MiniGameView::SOUND_ADD_TIME) > 0) bonusAt.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(bonusAt, (std::vector<int>{10, 15, 20}));
    // The clock holds the nine seconds (answers came at no cost of time).
    const int64_t started = runtime->now();
    runtime->advance(100);
    EXPECT_NEAR(clock(), 20000 + 3 * GameView::ADD_TIME - static_cast<int>(runtime->now() - started), 120);
    ASSERT_TRUE(board()->timeAddClip());
    EXPECT_EQ(board()->timeAddClip()->x(), 600);
    EXPECT_EQ(board()->timeAddClip()->y(), 120);
}

TEST_F(GameFifteenTest, TheProposedResultIsTheSumOrOneOffHalfTheTime) {
    firstPress();
    std::set<int> numbers, offsets;
    std::map<int, std::set<int>> proposals;  // sum -> proposals seen
    int rightProposals = 0;
    const int sums = 1500;
    for (int i = 0; i < sums; ++i) {
        auto v = board();
        numbers.insert(v->num1());
        numbers.insert(v->num2());
        offsets.insert(v->guestNum() - v->result());
        proposals[v->result()].insert(v->guestNum());
        rightProposals += v->proposalIsRight();
        answer(true);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(offsets, (std::set<int>{-1, 0, 1}));
    EXPECT_NEAR(rightProposals, sums / 2, sums / 10);
    ASSERT_TRUE(proposals.count(2) && proposals.count(20));
    for (int p : proposals[2]) EXPECT_TRUE(p >= 1 && p <= 3) << p;
    for (int p : proposals[20]) EXPECT_TRUE(p >= 19 && p <= 21) << p;
}

TEST_F(GameFifteenTest, AReactionPausedHalfwayFinishesAfterTheResumeAndTheChickRestsAgain) {
    firstPress();
    answer(true);
    auto v = board();
    // Whichever chick reacted.
    auto chick = v->chick(0)->currentFrame() == 2 ? v->chick(0) : v->chick(1);
    ASSERT_EQ(chick->currentFrame(), 2);
    auto reaction = std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(1));
    ASSERT_TRUE(reaction);
    runtime->advanceFrames(10);
    game->stop();
    const int halted = reaction->currentFrame();
    EXPECT_GT(halted, 1);
    EXPECT_LT(halted, reaction->totalFrames());
    runtime->advanceFrames(reaction->totalFrames() * 2);
    EXPECT_EQ(reaction->currentFrame(), halted);
    EXPECT_EQ(chick->currentFrame(), 2);
    game->resume();
    runtime->advanceFrames(reaction->totalFrames() - halted + 2);
    EXPECT_EQ(chick->currentFrame(), 1);
    // A second press while the chick reacts starts its reaction again from the beginning.
    pressButton(v->gouButton());
    runtime->advanceFrames(10);
    pressButton(v->gouButton());
    auto again = std::dynamic_pointer_cast<engine::MovieClip>(v->chick(0)->getChildAt(1));
    ASSERT_TRUE(again);
    EXPECT_LE(again->currentFrame(), 2);
}

TEST_F(GameFifteenTest, ThePromptStandsStillUnderTheFirstPlaysHelpAndBlinksOnAfterIt) {
    // The runner's silent pause for the help overlay, right after the start.
    game->dispose();
    game->start();
    game->stop(false, false);
    auto v = board();
    runtime->advanceFrames(5);
    const double alpha = v->readyPrompt()->alpha();
    runtime->advanceFrames(40);
    EXPECT_EQ(v->readyPrompt()->alpha(), alpha);
    game->resume();
    runtime->advanceFrames(10);
    EXPECT_NE(v->readyPrompt()->alpha(), alpha);
    EXPECT_FALSE(v->isClicked());
    firstPress();
    EXPECT_TRUE(v->isClicked());
}

TEST_F(GameFifteenTest, AButtonPressThatSlidesOffComesUpAgain) {
    firstPress();
    auto v = board();
    auto b = v->chaButton();
    runtime->press(b->x(), b->y());
    ASSERT_EQ(b->currentFrame(), 2);
    runtime->move(b->x(), b->y() - 150);
    runtime->release(b->x(), b->y() - 150);
    EXPECT_EQ(b->currentFrame(), 1);
}

TEST_F(GameFifteenTest, NoAnswerIsJudgedAfterTheTimeOut) {
    firstPress();
    answer(true);
    runtime->advance(20100);
    ASSERT_EQ(sentOf(ConstVar::GAME_OVER), std::vector<std::string>{"game_over 1"});
    forget();
    // The score has gone to the runner; a late press changes nothing.
    answer(true);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(board()->currentScore(), 1);
}

}  // namespace
}  // namespace zorvik::game_15
