// game_7's rules: the board at the build, which presses hop and which are refused, hops and their
// landing, eating and the waves, a second press while the chick is in the air, the idle look, what
// a pause holds, and a new round starting over.
#include "../pattern/MiniGameFixture.h"
#include "Game7Board.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Tween.h>
#include <engine/testing/TempDir.h>

#include "game/miniGame/game_7/GameSeven.h"
#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace zorvik::game_7 {
namespace {

using engine::Point;
using testing::insects;
using testing::placeOf;
using testing::samePlace;
using zorvik::testing::MiniGameFixture;
using zorvik::testing::MiniGameTest;

// Spots run from tree(0, 0) at (370, 235) to tree(3, 2) at (910, 625), four columns by three rows.
// The tests work out positions here, apart from the model's own list, so a shift in either one
// shows.
Point tree(int column, int row) { return {370.0 + 180 * column, 235.0 + 195 * row}; }

class GameSevenTest : public MiniGameTest<GameSeven, GameView> {
protected:
    void press(Point p) { tap(p.x, p.y); }
    // The wave's insects put on these trees: a board laid out for the case.
    void lay(std::vector<Point> places) {
        // There must be as many places as insects still on the board, three for a fresh wave. A
        // failed ASSERT leaves only this helper, not the test that called it. Only the clips move,
        // so the tests that eat after a lay rely on the view going by where the clips stand.
        auto list = insects(*board());
        ASSERT_EQ(list.size(), places.size());
        for (size_t i = 0; i < places.size(); ++i) list[i]->setPosition(places[i].x, places[i].y);
    }
    engine::MovieClipPtr hopClip() {
        // Null when the chick's present frame has no children or its first child is not a clip.
        // Ask again after each hop rather than keep the pointer, because entering the hop frame
        // makes a new clip.
        auto chick = board()->chick();
        return chick->numChildren() ? std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0)) : nullptr;
    }
    // What one insect eaten sends, the round's score being `score` after it.
    static std::vector<std::string> eaten(int score) {
        // The order counts, since tests compare the whole list. The first two counts go up by 1
        // for an insect, while the last two carry the running score: eaten(3) starts with
        // "game_score_change 3" and ends with "send_new_count 70004 3 round".
        const auto s = std::to_string(score);
        return {"game_score_change " + s, "send_new_count 70001 1 save", "send_new_count 70002 1 save",
                "send_new_count 70003 " + s + " round", "send_new_count 70004 " + s + " round"};
    }
    // Walks the chick to the nearest insect, hop by hop, at a player's pace, until `eat` are eaten.
    void eatUntil(int eat) {
        // `eat` is the total since the round began, not a number to add: after eatUntil(3),
        // eatUntil(6) eats three more. The guard stops after 400 presses, so a chick that never
        // arrives fails the test instead of hanging it. The 200 ms after each press is enough for
        // a hop to land.
        for (int guard = 0; guard < 400 && board()->eatNum() < eat; ++guard) {
            auto next = testing::nextHop(*board());
            ASSERT_TRUE(next);
            press(*next);
            runtime->advance(200);
        }
        ASSERT_EQ(board()->eatNum(), eat);
    }
};

TEST_F(GameSevenTest, TheBoardStartsWithTheChickTopLeftAndAWaveOfTheFirstKind) {
    auto& model = GameModel::getInstance();
    EXPECT_EQ(model.level, 0);
    ASSERT_EQ(board()->trees().size(), 12u);
    // The list runs row by row: i = 6 is column 2, row 1, at (730, 430). View and model are both
    // held to this order.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(samePlace(placeOf(board()->trees()[i]), tree(i % 4, i / 4))) << "tree " << i;
        EXPECT_TRUE(samePlace(model.treePosArr[i], tree(i % 4, i / 4))) << "tree " << i;
    }
    auto chick = board()->chick();
    EXPECT_TRUE(samePlace(placeOf(chick), tree(0, 0)));
    EXPECT_TRUE(samePlace(board()->chickPos(), tree(0, 0)));
    EXPECT_EQ(chick->currentFrame(), GameView::STAND_FRAME);
    auto list = insects(*board());
    ASSERT_EQ(list.size(), 3u);
    // A set drops duplicates, so three entries at the end prove that no two insects share a tree.
    std::set<std::pair<double, double>> places;
    for (auto& insect : list) {
        EXPECT_EQ(insect->linkage(), "com.game_7.thing_1");
        EXPECT_EQ(insect->scaleX(), 0) << "pops in from nothing";
        EXPECT_FALSE(samePlace(placeOf(insect), tree(0, 0)));
        EXPECT_NE(std::find_if(model.treePosArr.begin(), model.treePosArr.end(),
                               [&](Point p) { return samePlace(p, placeOf(insect)); }),
                  model.treePosArr.end());
        places.insert({insect->x(), insect->y()});
    }
    EXPECT_EQ(places.size(), 3u);
    runtime->advance(600);
    for (auto& insect : list) EXPECT_DOUBLE_EQ(insect->scaleX(), 1);
    // The 600 ms just passed cost no time: with no press yet, the clock still shows its full 20
    // seconds.
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
}

// Needs no board or runtime, because the rule is a static function of two points.
TEST(Game7HopRule, AtMostOneColumnAndOneRowAway) {
    struct Case {
        Point from, to;
        bool allowed;
    };
    // From tree(3, 2), tree(2, 1) is 180 px across and 195 px up, one step each way, so it is
    // allowed; tree(1, 2) is 360 px across and is refused. A tree is also within reach of itself.
    std::vector<Case> cases = {
        {tree(0, 0), tree(1, 0), true}, {tree(0, 0), tree(0, 1), true},  {tree(0, 0), tree(1, 1), true},
        {tree(0, 0), tree(0, 0), true}, {tree(0, 0), tree(2, 0), false}, {tree(0, 0), tree(0, 2), false},
        {tree(3, 2), tree(2, 1), true}, {tree(3, 2), tree(1, 2), false}, {tree(2, 0), tree(3, 1), true},
    };
    // From the middle row's second tree: its own column and the two beside it, none two away.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row) cases.push_back({tree(1, 1), tree(column, row), column <= 2});
    for (const auto& c : cases)
        EXPECT_EQ(GameModel::canHop(c.from, c.to), c.allowed)
            << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
}

TEST_F(GameSevenTest, FromTheTopLeftTreeTheNeighboursHopAndTheFarTreesAreRefused) {
    struct Case {
        Point to;
        bool allowed;
    };
    for (auto [to, allowed] : {Case{tree(1, 0), true}, Case{tree(0, 1), true}, Case{tree(1, 1), true},
                               Case{tree(2, 0), false}, Case{tree(0, 2), false}}) {
        SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
        // Every case needs the chick back at the top left, as an allowed hop in the case before
        // has moved it.
        game->dispose();
        game->start();
        // All three insects go to the last column, which none of the pressed trees is in. A hop
        // then eats nothing, and `sent` has to stay empty for allowed and refused presses alike.
        lay({tree(3, 0), tree(3, 1), tree(3, 2)});
        // Comes after the restart and the lay, so that what is checked below was caused by the
        // press alone.
        forget();
        press(to);
        runtime->advance(300);
        EXPECT_TRUE(samePlace(board()->chickPos(), allowed ? to : tree(0, 0)));
        EXPECT_TRUE(samePlace(placeOf(board()->chick()), allowed ? to : tree(0, 0)));
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{allowed ? GameView::SOUND_ON_TREE : GameView::SOUND_WRONG});
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(board()->isClicked()) << "a press on a tree starts the clock, refused or not";
    }
}

// Follows one hop through its stages: the logical spot changes at the press, the clip travels
// after it, and the eating waits for the landing.
TEST_F(GameSevenTest, AnAllowedPressHopsAtOnceThenLandsAndEats) {
    lay({tree(1, 0), tree(2, 2), tree(3, 2)});
    press(tree(1, 0));
    auto chick = board()->chick();
    EXPECT_TRUE(samePlace(board()->chickPos(), tree(1, 0))) << "the logical spot moves as the hop starts";
    EXPECT_EQ(chick->currentFrame(), GameView::HOP_FRAME);
    ASSERT_TRUE(hopClip());
    EXPECT_EQ(hopClip()->currentFrame(), GameView::HOP_CLIP_FROM);
    EXPECT_TRUE(hopClip()->isPlaying());
    EXPECT_TRUE(sent.empty()) << "nothing is eaten before the chick arrives";
    // Halfway look: the clip must be strictly between x = 370 and x = 550, which rules out a jump
    // straight to the target.
    runtime->advance(100);
    EXPECT_GT(chick->x(), tree(0, 0).x);
    EXPECT_LT(chick->x(), tree(1, 0).x);
    EXPECT_TRUE(sent.empty());
    runtime->advance(100);
    EXPECT_TRUE(samePlace(placeOf(chick), tree(1, 0)));
    // The order matters here too: the landing is heard before the eating.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{GameView::SOUND_ON_TREE, GameView::SOUND_EAT_INSECTS}));
    EXPECT_EQ(sent, eaten(1));
    EXPECT_EQ(insects(*board()).size(), 2u);
    EXPECT_EQ(board()->currentScore(), 1);
    // The hop plays to its end, and the chick stands again.
    runtime->advanceFrames(hopClip()->totalFrames() + 2);
    EXPECT_EQ(chick->currentFrame(), GameView::STAND_FRAME);
}

TEST_F(GameSevenTest, TheThirdInsectOfAWaveAddsASecondAndBringsTheNextKindAwayFromTheChick) {
    lay({tree(1, 0), tree(2, 0), tree(3, 0)});
    press(tree(1, 0));
    // The first press of the round starts the clock, so the time used is counted from here.
    const int64_t clockStart = runtime->now();
    runtime->advance(300);
    press(tree(2, 0));
    runtime->advance(300);
    // Drops what the first two insects sent, so that the lists below hold the third one's messages
    // only.
    forget();
    press(tree(3, 0));
    runtime->advance(200);
    EXPECT_EQ(sentOf(ConstVar::GAME_SCORE_CHANGE), std::vector<std::string>{"game_score_change 3"});
    EXPECT_EQ(sent, eaten(3));
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 1);
    auto clip = view()->timeAddClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->child<engine::MovieClip>("mc_num")->currentFrame(), 2) << "+1 s";
    runtime->advance(20);
    // The advances add up to 300 + 300 + 200 + 20 = 820 ms. With one second added, the clock
    // should read about 20000 - 820 + 1000 = 20180, with 40 ms allowed either way.
    EXPECT_NEAR(clock(), 20000 - (runtime->now() - clockStart) + GameView::ADD_TIME, 40);
    EXPECT_EQ(GameModel::getInstance().level, 1);
    // Fetched again because the wave has changed; a list taken before the last press would hold
    // the eaten insects.
    auto list = insects(*board());
    ASSERT_EQ(list.size(), 3u);
    std::set<std::pair<double, double>> places;
    for (auto& insect : list) {
        EXPECT_EQ(insect->linkage(), "com.game_7.thing_2");
        EXPECT_FALSE(samePlace(placeOf(insect), tree(3, 0))) << "never on the chick's tree";
        places.insert({insect->x(), insect->y()});
    }
    EXPECT_EQ(places.size(), 3u);
    // A tween left over from a hop or from the old wave would make this more than three.
    EXPECT_EQ(board()->tweenListSize(), 3u) << "only the new wave's pop-ins are left for a pause to hold";
}

TEST_F(GameSevenTest, AfterFiveWavesTheInsectsAreTheFirstKindAgain) {
    // The level counts from 0 and the art from 1, so wave 4 shows thing_5. The fifth wave eaten
    // brings the level back to 0 instead of on to 5.
    for (int wave = 0; wave < 5; ++wave) {
        EXPECT_EQ(GameModel::getInstance().level, wave);
        for (auto& insect : insects(*board())) {
            EXPECT_EQ(insect->linkage(), "com.game_7.thing_" + std::to_string(wave + 1));
            EXPECT_FALSE(samePlace(placeOf(insect), board()->chickPos())) << "wave " << wave;
        }
        // The target is a running total, 3, 6, 9, 12 and 15, since the score is not reset between
        // waves.
        eatUntil(3 * (wave + 1));
    }
    EXPECT_EQ(GameModel::getInstance().level, 0);
    for (auto& insect : insects(*board())) EXPECT_EQ(insect->linkage(), "com.game_7.thing_1");
    EXPECT_EQ(board()->currentScore(), 15);
    EXPECT_EQ(sentOf(ConstVar::GAME_SCORE_CHANGE).size(), 15u);
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 5);
}

TEST_F(GameSevenTest, ASecondPressWhileTheChickIsInTheAirCountsTheInsectAtOnce) {
    lay({tree(1, 0), tree(3, 2), tree(2, 2)});
    press(tree(1, 0));
    // 50 ms leaves the chick short of its tree; the two ASSERTs after it make sure the second
    // press really falls in mid-hop.
    runtime->advance(50);
    ASSERT_TRUE(sent.empty());
    ASSERT_LT(board()->chick()->x(), tree(1, 0).x);
    // tree(2, 1) is two columns from the start but one column and one row from tree(1, 0). The
    // press is allowed only because reach is measured from the tree the chick was heading for.
    press(tree(2, 1));
    // Placed on the tree it was heading for, it ate there and set off for the next one.
    EXPECT_EQ(sent, eaten(1));
    EXPECT_EQ(plays(GameView::SOUND_ON_TREE), 0) << "the cut-short hop has no landing";
    EXPECT_TRUE(samePlace(board()->chickPos(), tree(2, 1)));
    EXPECT_GE(board()->chick()->x(), tree(1, 0).x);
    runtime->advance(300);
    EXPECT_TRUE(samePlace(placeOf(board()->chick()), tree(2, 1)));
    EXPECT_EQ(plays(GameView::SOUND_ON_TREE), 1);
    // The first hop was settled early by the second press; its own landing must not come later and
    // count the same insect again.
    EXPECT_EQ(board()->currentScore(), 1) << "the insect is not eaten twice";
}

// No lay is needed: a wave is never put on the chick's tree, so there is nothing here to eat.
TEST_F(GameSevenTest, APressOnTheChicksOwnTreeHopsInPlaceAndEatsNothing) {
    press(tree(0, 0));
    EXPECT_EQ(board()->chick()->currentFrame(), GameView::HOP_FRAME);
    runtime->advance(200);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_ON_TREE});
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(samePlace(placeOf(board()->chick()), tree(0, 0)));
    EXPECT_EQ(insects(*board()).size(), 3u);
}

TEST_F(GameSevenTest, TheChickTurnsToEveryPressedTreeAndARefusedOneLeavesItWhereItIs) {
    lay({tree(3, 2), tree(3, 1), tree(2, 2)});
    // Moves the chick off the left edge so that it has trees on both sides to turn to. No insect
    // was laid on this tree, nor on tree(0, 1), the other one it hops to.
    press(tree(1, 0));
    runtime->advance(300);
    auto chick = board()->chick();
    struct Case {
        Point to;
        double scaleX;
        bool allowed;
    };
    // From tree(1, 0), tree(0, 2) is two rows down and tree(3, 0) two columns across, so both are
    // refused, yet the chick faces left (-1) and then right (1). tree(0, 1) is one step each way
    // and turns it left with a hop.
    for (auto [to, scaleX, allowed] :
         {Case{tree(0, 2), -1, false}, Case{tree(3, 0), 1, false}, Case{tree(0, 1), -1, true}}) {
        SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
        forget();
        const Point before = board()->chickPos();
        press(to);
        EXPECT_EQ(chick->scaleX(), scaleX);
        EXPECT_TRUE(samePlace(board()->chickPos(), allowed ? to : before));
        if (!allowed) {
            EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_WRONG});
            EXPECT_TRUE(samePlace(placeOf(chick), before));
            // Only the hop frame is ruled out, which leaves room for the chick to be either
            // standing or looking.
            EXPECT_NE(chick->currentFrame(), GameView::HOP_FRAME);
            // The cross stands on top of everything at the refused tree and takes no press.
            auto mark = std::dynamic_pointer_cast<engine::MovieClip>(view()->getChildAt(view()->numChildren() - 1));
            ASSERT_TRUE(mark);
            EXPECT_EQ(mark->linkage(), GameView::CHA_MC);
            EXPECT_TRUE(samePlace(placeOf(mark), to));
            EXPECT_FALSE(mark->mouseEnabled());
        }
        runtime->advance(300);
    }
}

TEST_F(GameSevenTest, TheIdleLookComesAfterASecondThenEveryFourAndLastsUntilAHop) {
    game->dispose();
    game->start();
    const int64_t built = runtime->now();
    // Moves to a moment counted from the build, so time spent by a press in between does not add
    // up. The moments must be given in rising order, as the difference is what gets advanced.
    auto at = [&](int64_t ms) { runtime->advance(built + ms - runtime->now()); };
    auto chick = board()->chick();
    // The hops below go to tree(1, 0) and tree(1, 1), and none of these places is on that path, so
    // no eating mixes into the timing.
    lay({tree(3, 2), tree(3, 1), tree(2, 2)});
    at(990);
    EXPECT_EQ(chick->currentFrame(), GameView::STAND_FRAME);
    at(1010);
    EXPECT_EQ(chick->currentFrame(), GameView::LOOK_FRAME);
    at(4000);
    EXPECT_EQ(chick->currentFrame(), GameView::LOOK_FRAME) << "the look lasts until the next hop";
    press(tree(1, 0));
    at(4600);
    EXPECT_EQ(chick->currentFrame(), GameView::STAND_FRAME);
    // The first look came at 1000 ms and the next is due at 5000. The press at about 4000 did not
    // start the wait again.
    at(5010);
    EXPECT_EQ(chick->currentFrame(), GameView::LOOK_FRAME) << "four seconds after the first";
    // The next look falls during a hop: the hop goes on, and the chick stands after it.
    at(8990);
    press(tree(1, 1));
    at(9020);
    EXPECT_EQ(chick->currentFrame(), GameView::HOP_FRAME);
    at(9600);
    // The look due at 9000 was passed over, not put off: once the hop is done the chick stands.
    EXPECT_EQ(chick->currentFrame(), GameView::STAND_FRAME);
}

TEST_F(GameSevenTest, APauseHoldsThePopInsTheIdleTimerAndTheHop) {
    // Paused right at the build: the pop-ins and the idle look wait.
    game->stop();
    EXPECT_EQ(sent, std::vector<std::string>{"game_stop"});
    runtime->advance(5000);
    // Not tested for exactly 0, which allows for a pop-in that has only just begun when the pause
    // comes.
    for (auto& insect : insects(*board())) EXPECT_LT(insect->scaleX(), 0.2);
    // The 5000 ms of pause are far longer than the one second the idle look needs, so a timer
    // still running would have shown it.
    EXPECT_EQ(board()->chick()->currentFrame(), GameView::STAND_FRAME);
    game->resume();
    runtime->advance(600);
    for (auto& insect : insects(*board())) EXPECT_DOUBLE_EQ(insect->scaleX(), 1);
    // Now 900 ms after the resume, and 1100 after the next advance: the look falls between the
    // two.
    runtime->advance(300);
    EXPECT_EQ(board()->chick()->currentFrame(), GameView::STAND_FRAME) << "the idle timer waits its full second again";
    runtime->advance(200);
    EXPECT_EQ(board()->chick()->currentFrame(), GameView::LOOK_FRAME);

    // Paused in mid-hop: the chick hangs in the air, its hop clip with it.
    lay({tree(1, 0), tree(3, 1), tree(3, 2)});
    press(tree(1, 0));
    runtime->advance(50);
    game->stop();
    // Both values are copied before the wait. They are compared exactly afterwards, since a held
    // tween and a held clip must not move at all.
    const double x = board()->chick()->x();
    const int frame = hopClip()->currentFrame();
    // Clears the message sent by the stop, so that an empty `sent` below means the paused hop ate
    // nothing.
    forget();
    runtime->advance(2000);
    EXPECT_EQ(board()->chick()->x(), x);
    EXPECT_EQ(hopClip()->currentFrame(), frame);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    game->resume();
    EXPECT_TRUE(hopClip()->isPlaying());
    runtime->advance(300);
    EXPECT_TRUE(samePlace(placeOf(board()->chick()), tree(1, 0)));
    // The hop finishes from where it hung and eats as usual, and the resume adds no message of its
    // own.
    EXPECT_EQ(sent, eaten(1));
    runtime->advance(500);
    EXPECT_EQ(board()->chick()->currentFrame(), GameView::STAND_FRAME);
}

TEST_F(GameSevenTest, ANewRoundStartsOverAtTheTopLeftWithTheFirstKind) {
    // Four insects are one whole wave and one of the next, so the level, the score and the kind
    // have all moved on from their starting values.
    eatUntil(4);
    ASSERT_EQ(GameModel::getInstance().level, 1);
    // The round is ended straight after this press, with the hop still under way, so the new round
    // must not inherit its target or its direction. The model is one shared instance, so its level
    // has to be set back too.
    press(testing::stepToward(board()->chickPos(), tree(3, 2)));
    game->dispose();
    game->start();
    EXPECT_EQ(GameModel::getInstance().level, 0);
    EXPECT_TRUE(samePlace(placeOf(board()->chick()), tree(0, 0)));
    EXPECT_TRUE(samePlace(board()->chickPos(), tree(0, 0)));
    EXPECT_EQ(board()->chick()->scaleX(), 1);
    EXPECT_EQ(board()->currentScore(), 0);
    EXPECT_EQ(board()->eatNum(), 0);
    for (auto& insect : insects(*board())) EXPECT_EQ(insect->linkage(), "com.game_7.thing_1");
}

// The cross is game_5's mark. Here the library holds a stand-in for it that loops ten frames and
// never takes itself away, so what the view does by itself shows.
class CrossMarkTest : public ::testing::Test, public MiniGameFixture {
protected:
    static constexpr int MARK_FRAMES = 10;
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path real = ZORVIK_ASSETS_DIR;
        // Every other family is linked as a whole folder. game_5's is made as a real folder
        // instead, so that a single file in it can be replaced.
        for (auto& family : fs::directory_iterator(real))
            if (family.path().filename() != "com.game_5")
                fs::create_directory_symlink(family.path(), assets.path() / family.path().filename());
        const fs::path game5 = assets.path() / "com.game_5";
        fs::create_directory(game5);
        if (fs::exists(real / "com.game_5"))
            for (auto& f : fs::directory_iterator(real / "com.game_5"))
                if (f.path().filename() != "chaMc.json") fs::create_symlink(f.path(), game5 / f.path().filename());
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before the library is pointed at them.
        std::ofstream(game5 / "standInCross.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -40 80 80"><path d="M-30 -30 L30 30 M30 -30 L-30 30" stroke="#FF5A5F" stroke-width="14"/></svg>)";
        std::ofstream(game5 / "chaMc.json")
            << R"({"frames": )" << MARK_FRAMES << R"(, "layers": [{"keys": [{"art": "standInCross.svg"}]}]})";
        // Comes before the game is handed over, so that its clips are made from this folder.
        engine::library().setRoot(assets.path());
        take(std::make_shared<GameSeven>());
    }
    // The library is shared by the whole program, so later tests need the real root back. This
    // runs before the `assets` member is destroyed.
    void TearDown() override { engine::library().setRoot(ZORVIK_ASSETS_DIR); }
    // Children are walked from back to front, so the crosses come out in the order they were
    // added, oldest first.
    std::vector<engine::MovieClipPtr> marks() {
        std::vector<engine::MovieClipPtr> out;
        for (auto& c : view()->children())
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
                clip && clip->linkage() == GameView::CHA_MC)
                out.push_back(clip);
        return out;
    }
    engine::testing::TempDir assets;
};

TEST_F(CrossMarkTest, EachRefusedPressShowsACrossThatPlaysOnceAndGoes) {
    // The chick stays at tree(0, 0) throughout, and both pressed trees are two steps from it, so
    // each press is refused.
    tap(tree(2, 0).x, tree(2, 0).y);
    runtime->advanceFrames(3);
    tap(tree(0, 2).x, tree(0, 2).y);
    auto shown = marks();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[0]->totalFrames(), 1) << "the stand-in, not the placeholder";
    EXPECT_TRUE(samePlace(placeOf(shown[0]), tree(2, 0)));
    EXPECT_TRUE(samePlace(placeOf(shown[1]), tree(0, 2)));
    EXPECT_EQ(view()->getChildAt(view()->numChildren() - 1), shown[1]) << "on top of everything";
    // A press on a cross is its tree's.
    tap(tree(0, 2).x, tree(0, 2).y);
    // A third cross shows that the press went through the second one and reached the tree below.
    EXPECT_EQ(marks().size(), 3u);
    // The first cross has already had 3 of its 10 frames; 7 more end it, while the two younger
    // ones still have frames to play. Ten more end those as well.
    runtime->advanceFrames(MARK_FRAMES - 3);
    EXPECT_EQ(marks().size(), 2u) << "the first has played its frames";
    runtime->advanceFrames(MARK_FRAMES);
    EXPECT_TRUE(marks().empty());
    runtime->advanceFrames(MARK_FRAMES * 3);
    EXPECT_TRUE(marks().empty());
}

TEST(Game7Waves, ThreeDifferentTreesDrawnFromAllButTheChicksOwn) {
    engine::testing::Headless runtime;
    auto& model = GameModel::getInstance();
    for (const auto& spot : model.treePosArr) {
        std::set<std::pair<double, double>> seen;
        // 200 draws of three give 600 picks among 11 trees. If the draws are even, the chance that
        // a given tree is missed in all of them is (8/11)^200, less than one in 10^27, so the
        // check on `seen` does not fail by bad luck.
        for (int draw = 0; draw < 200; ++draw) {
            auto places = model.getThingPos(spot);
            ASSERT_EQ(places.size(), 3u);
            // Starts empty for each draw, to catch a tree picked twice in one wave, whereas `seen`
            // gathers the trees of all draws from this spot.
            std::set<std::pair<double, double>> distinct;
            for (auto p : places) {
                EXPECT_FALSE(samePlace(p, spot));
                distinct.insert({p.x, p.y});
                seen.insert({p.x, p.y});
            }
            EXPECT_EQ(distinct.size(), 3u);
        }
        EXPECT_EQ(seen.size(), 11u) << "every other tree comes up";
    }
}

}  // namespace
}  // namespace zorvik::game_7
