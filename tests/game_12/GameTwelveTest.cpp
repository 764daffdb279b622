// game_12's rules: the rows and where their bricks stand, the sweep from edge to edge, which bricks
// of a drop land (by their overlap with the top row), the heights the rows stop at, the scroll that
// keeps the top of the tower in place, the bonus every fifth row, and a row's completion whatever
// order the end of the hook's rise and the landings come in.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>

#include <algorithm>
#include <cmath>

#include "../pattern/MiniGameFixture.h"
#include "game/miniGame/game_12/GameTwelve.h"
#include "game/miniGame/game_12/model/GameModel.h"
#include "game/miniGame/game_12/view/GameView.h"

namespace zorvik::game_12 {
namespace {

using zorvik::testing::MiniGameTest;

class GameTwelveTest : public MiniGameTest<GameTwelve, GameView> {
protected:
    double regionCentre() { return (board()->xMinRegion() + board()->xMaxRegion()) / 2; }

    // Stops the sweep where it is and puts the row (and the hook) centred on cx.
    void hold(double cx) {
        auto b = board();
        engine::Tween::killTweensOf(b->hook().get());
        b->hook()->setX(cx);
        const auto& row = b->willDropGridVec();
        const int n = static_cast<int>(row.size());
        for (int i = 0; i < n; ++i) {
            engine::Tween::killTweensOf(row[i].get());
            row[i]->setX(GameView::brickX(n, cx, i));
        }
    }
    // A press on the board, away from the buttons.
    void press() { tap(640, 500); }
    void dropAt(double cx) {
        hold(cx);
        press();
    }
    // Runs until the hook is back with a new row.
    void untilNextRow() {
        for (int guard = 0; !board()->canClick() && guard < 100; ++guard) runtime->advanceFrames(1);
        ASSERT_TRUE(board()->canClick());
    }
    // Drops the row right over the top of the tower and waits until it is complete and a new row hangs.
    void landRow() {
        const int rows = board()->addNum();
        dropAt(regionCentre());
        for (int guard = 0; (board()->addNum() == rows || !board()->canClick()) && guard < 100; ++guard)
            runtime->advanceFrames(1);
        ASSERT_EQ(board()->addNum(), rows + 1);
        ASSERT_TRUE(board()->canClick());
    }
    // The tower's bricks whose scroll has run its course, by the height they stand at.
    std::map<double, int> rows() {
        std::map<double, int> out;
        for (auto& b : board()->hasDropAllGridVec()) ++out[b->y()];
        return out;
    }
    static std::vector<std::string> brickSends(int score) {
        const std::string s = std::to_string(score);
        return {"send_new_count 120001 1 save", "send_new_count 120002 1 save", "send_new_count 120003 " + s + " round",
                "send_new_count 120004 " + s + " round"};
    }
};

TEST(GameTwelveModel, OrdersBricksByXAndIsGuarded) {
    engine::testing::Headless runtime;
    struct Case {
        double a, b;
        int expected;
    };
    for (auto [a, b, expected] : {Case{100, 200, -1}, Case{200, 100, 1}, Case{150, 150, 0}, Case{-43.5, -44, 1}}) {
        engine::Sprite sa, sb;
        sa.setX(a);
        sb.setX(b);
        EXPECT_EQ(GameModel::compareFunction(sa, sb), expected) << a << " vs " << b;
    }
    auto& model = GameModel::getInstance();
    (void)model;
    try {
        GameModel second;
        ADD_FAILURE() << "a second model was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "instance has been already created!");
    }
}

TEST(GameTwelveRows, EveryRowIsCentredOnItsXAndBricksStandEdgeToEdge) {
    // Rows centred on 640, n = 1..8.
    const std::vector<std::vector<double>> expected{
        {640},
        {596.5, 683.5},
        {553, 640, 727},
        {509.5, 596.5, 683.5, 770.5},
        {466, 553, 640, 727, 814},
        {422.5, 509.5, 596.5, 683.5, 770.5, 857.5},
        {379, 466, 553, 640, 727, 814, 901},
        {335.5, 422.5, 509.5, 596.5, 683.5, 770.5, 857.5, 944.5},
    };
    for (int n = 1; n <= 8; ++n) {
        std::vector<double> xs;
        for (int i = 0; i < n; ++i) xs.push_back(GameView::brickX(n, 640, i));
        EXPECT_EQ(xs, expected[n - 1]) << "n = " << n;
        // Anywhere else the same row, moved.
        for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(GameView::brickX(n, 0, i), expected[n - 1][i] - 640) << n;
    }
}

TEST_F(GameTwelveTest, TheRoundOpensWithTheBaseRowAndARowOfEightAtAnEdge) {
    auto b = board();
    // The base: eight bricks centred on 640 at 733, and the landing region they make.
    ASSERT_EQ(b->hasDropAllGridVec().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(b->hasDropAllGridVec()[i]->x(), 335.5 + 87 * i);
        EXPECT_DOUBLE_EQ(b->hasDropAllGridVec()[i]->y(), 733);
    }
    EXPECT_DOUBLE_EQ(b->xMinRegion(), 302);
    EXPECT_DOUBLE_EQ(b->xMaxRegion(), 978);
    EXPECT_DOUBLE_EQ(b->heightHit(), 646);
    EXPECT_DOUBLE_EQ(b->xTime(), 2);
    EXPECT_EQ(b->createGridNum(), 8);
    EXPECT_TRUE(b->canClick());
    EXPECT_EQ(b->num(), 0);
    EXPECT_EQ(b->addNum(), 0);
    EXPECT_EQ(b->lastCloudY(), 0);
    // The sweeping row: eight bricks at 230 under the hook, which starts at the edge it leaves.
    const auto& row = b->willDropGridVec();
    ASSERT_EQ(row.size(), 8u);
    const double hook = b->hook()->x();
    EXPECT_NEAR(hook, b->dir() == 1 ? 0 : 1280, 1280.0 / 120 + 1) << "one frame into its leg";
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(row[i]->x(), GameView::brickX(8, hook, i), 1e-6);
        EXPECT_DOUBLE_EQ(row[i]->y(), 230);
        EXPECT_TRUE(row[i]->linkage().rfind(GameView::GRID_PREFIX, 0) == 0) << row[i]->linkage();
    }
    EXPECT_DOUBLE_EQ(b->hook()->y(), 0);
    // Three clouds at 400, 200 and 0.
    ASSERT_EQ(b->cloudLayer()->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(b->cloudLayer()->getChildAt(i)->y(), 400 - 200 * i);
        EXPECT_GE(b->cloudLayer()->getChildAt(i)->x(), 100);
        EXPECT_LE(b->cloudLayer()->getChildAt(i)->x(), 1180);
    }
    ASSERT_TRUE(b->ground());
    EXPECT_DOUBLE_EQ(b->ground()->y(), 798);
}

TEST_F(GameTwelveTest, TheRowSwingsFromEdgeToEdgeUnderTheHookUntilDropped) {
    auto b = board();
    const int first = b->dir();
    const double far = first == 1 ? 1280 : 0;
    // Before the first press, and without starting the clock: one leg takes 2 s.
    runtime->advance(1000);
    EXPECT_NEAR(b->hook()->x(), 640, 12);
    runtime->advance(1010);
    EXPECT_EQ(b->dir(), -first) << "the leg turned at the far edge";
    EXPECT_NEAR(b->hook()->x(), far, 24);
    runtime->advance(2000);
    EXPECT_EQ(b->dir(), first);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(b->willDropGridVec()[i]->x(), GameView::brickX(8, b->hook()->x(), i), 1e-6)
            << "the row stays centred under the hook";
    }
    EXPECT_FALSE(b->isClicked());
    EXPECT_EQ(clock(), 20000);
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameTwelveTest, ABrickLandsWhenItOverlapsTheTopRowByTenPixels) {
    // The top row spans 292 to 988. Each brick of the row is put at its own overlap with one of the
    // ends; the others' places do not matter to the test.
    struct Case {
        double x;
        bool lands;
        const char* what;
    };
    const Case cases[] = {
        {292 - 43.5, false, "left end, just touching"},  {292 + 9 - 43.5, false, "left end, 9 px"},
        {292 + 10 - 43.5, true, "left end, 10 px"},      {292 + 11 - 43.5, true, "left end, 11 px"},
        {988 + 43.5, false, "right end, just touching"}, {988 - 9 + 43.5, false, "right end, 9 px"},
        {988 - 10 + 43.5, true, "right end, 10 px"},     {988 - 11 + 43.5, true, "right end, 11 px"},
    };
    hold(640);
    auto row = board()->willDropGridVec();
    ASSERT_EQ(row.size(), std::size(cases));
    for (size_t i = 0; i < row.size(); ++i) row[i]->setX(cases[i].x);
    press();
    EXPECT_EQ(board()->needDropCount(), 4);
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->get<bool>("need"), cases[i].lands) << cases[i].what;
    // The next region runs from the leftmost landing brick to the rightmost, 10 px inside each.
    EXPECT_DOUBLE_EQ(board()->xMinRegion(), 292 + 10 - 43.5 - 33.5);
    EXPECT_DOUBLE_EQ(board()->xMaxRegion(), 988 - 10 + 43.5 + 33.5);
    EXPECT_EQ(board()->createGridNum(), 4);
    runtime->advance(500);
    for (size_t i = 0; i < row.size(); ++i) {
        if (cases[i].lands) {
            EXPECT_DOUBLE_EQ(row[i]->y(), 646) << cases[i].what;
            EXPECT_TRUE(row[i]->parent()) << cases[i].what;
        } else {
            EXPECT_FALSE(row[i]->parent()) << cases[i].what << ": fell away and left the stage";
        }
    }
    EXPECT_EQ(board()->currentScore(), 4);
    EXPECT_EQ(sentOf(ConstVar::GAME_SCORE_CHANGE), std::vector<std::string>{"game_score_change 4"});
}

TEST_F(GameTwelveTest, ADropAtTheStartOfALegLandsOnlyTheRightmostBrick) {
    auto b = board();
    // The row of eight centred on x 0, as a rightward leg starts: only its rightmost brick reaches
    // the top row (its right edge at 348 overlaps 292..988 by 56 px).
    hold(0);
    auto row = b->willDropGridVec();
    ASSERT_DOUBLE_EQ(row.back()->x() + GameView::HALF_GRID, 348);
    press();
    EXPECT_TRUE(b->isClicked()) << "the same press starts the clock";
    EXPECT_EQ(b->needDropCount(), 1);
    for (auto& brick : row) EXPECT_EQ(brick->get<bool>("need"), brick == row.back());
    EXPECT_EQ(b->createGridNum(), 1);
    EXPECT_DOUBLE_EQ(b->xMinRegion(), 304.5 - 33.5);
    EXPECT_DOUBLE_EQ(b->xMaxRegion(), 304.5 + 33.5);
    untilNextRow();
    ASSERT_EQ(b->willDropGridVec().size(), 1u) << "the next row is as wide as what landed";
    EXPECT_NEAR(b->willDropGridVec()[0]->x(), b->hook()->x(), 1e-6) << "centred on the hook";
    runtime->advance(300);
    EXPECT_DOUBLE_EQ(row.back()->y(), 646);
    EXPECT_EQ(sentOf(ConstVar::GAME_SCORE_CHANGE), std::vector<std::string>{"game_score_change 1"});
}

TEST_F(GameTwelveTest, ADropThatLandsNothingCostsOnlyTheTime) {
    auto b = board();
    landRow();  // the first row on the base: the next lands at 559
    const double xMin = b->xMinRegion(), xMax = b->xMaxRegion();
    const size_t tower = b->hasDropAllGridVec().size();
    forget();
    dropAt(xMin - 800);  // the whole row well left of the tower
    EXPECT_EQ(b->needDropCount(), 0);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_DROP});
    untilNextRow();
    runtime->advance(300);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(b->createGridNum(), 8);
    EXPECT_EQ(b->willDropGridVec().size(), 8u);
    EXPECT_DOUBLE_EQ(b->xMinRegion(), xMin);
    EXPECT_DOUBLE_EQ(b->xMaxRegion(), xMax);
    EXPECT_DOUBLE_EQ(b->heightHit(), 559);
    EXPECT_EQ(b->hasDropAllGridVec().size(), tower);
    EXPECT_EQ(b->gridLayer()->numChildren(), static_cast<int>(tower + 8)) << "the missed bricks are gone";
}

TEST_F(GameTwelveTest, RowsStopAt646Then559AndTheTowerSinksABrickPerRow) {
    auto b = board();
    landRow();
    EXPECT_EQ(rows(), (std::map<double, int>{{646, 8}, {733, 8}}));
    EXPECT_EQ(b->num(), 1);
    EXPECT_DOUBLE_EQ(b->heightHit(), 559);
    runtime->advance(1000);
    EXPECT_EQ(rows(), (std::map<double, int>{{646, 8}, {733, 8}})) << "no scroll after the first row";

    landRow();
    EXPECT_EQ(b->num(), 2);
    runtime->advance(600);
    EXPECT_EQ(rows(), (std::map<double, int>{{646, 8}, {733, 8}, {820, 8}}));
    EXPECT_DOUBLE_EQ(b->ground()->y(), 798 + 87);

    landRow();
    runtime->advance(600);
    // The base row went at the end of its second scroll, at 907.
    EXPECT_EQ(rows(), (std::map<double, int>{{646, 8}, {733, 8}, {820, 8}}));
    EXPECT_EQ(b->hasDropAllGridVec().size(), 24u);
    EXPECT_EQ(b->num(), 2);
    EXPECT_DOUBLE_EQ(b->heightHit(), 559);
    EXPECT_EQ(b->currentScore(), 24);

    // The ground goes at the end of its fourth scroll (798 + 4 * 87 = 1146).
    landRow();
    runtime->advance(600);
    ASSERT_TRUE(b->ground());
    EXPECT_DOUBLE_EQ(b->ground()->y(), 798 + 3 * 87);
    landRow();
    runtime->advance(600);
    EXPECT_FALSE(b->ground());
}

TEST_F(GameTwelveTest, TwoCompletionsWithinHalfASecondLowerTheTowerByExactly174) {
    std::vector<int64_t> completions;
    auto c = game->addEventListener(ConstVar::GAME_SCORE_CHANGE,
                                    [&](engine::Event&) { completions.push_back(runtime->now()); });
    landRow();
    landRow();  // its scroll starts at its completion
    // The next row at once, right over the tower: it completes while that scroll still runs.
    landRow();
    ASSERT_EQ(completions.size(), 3u);
    EXPECT_LT(completions[2] - completions[1], 500);
    runtime->advance(1000);
    // The first row (landed at 646) two bricks lower, the second (559) too, the third one brick
    // lower; the base row went at 733 + 174 = 907.
    EXPECT_EQ(rows(), (std::map<double, int>{{646 + 174, 8}, {559 + 174, 8}, {559 + 87, 8}}));
    EXPECT_EQ(board()->hasDropAllGridVec().size(), 24u);
}

TEST_F(GameTwelveTest, EveryFifthRowAddsTwoSecondsAndShortensTheSweepDownToItsFloor) {
    auto b = board();
    int bonuses = 0;
    for (int row = 1; row <= 65; ++row) {
        const int clockBefore = clock();
        landRow();
        if (row % 5 == 0) {
            ++bonuses;
            ASSERT_EQ(b->timeAddClip()->parent(), b->timeAddLayer().get()) << "row " << row;
            EXPECT_EQ(b->timeAddClip()->x(), 600);
            EXPECT_EQ(b->timeAddClip()->y(), 120);
            EXPECT_GT(clock(), clockBefore + 1000) << "row " << row << ": 2 s added";
        }
        const double expected = row < 60 ? 2 - 0.1 * (row / 5) : 0.8;
        ASSERT_NEAR(b->xTime(), expected, 1e-9) << "row " << row;
        if (row == 59) {
            EXPECT_GT(b->xTime(), 0.85);
        }
        if (row >= 60) {
            EXPECT_EQ(b->xTime(), 0.8) << "row " << row;
        }
    }
    EXPECT_EQ(bonuses, 13);
    const auto sounds = soundsPlayed();
    const auto plays = std::count(sounds.begin(), sounds.end(), MiniGameView::SOUND_ADD_TIME);
    EXPECT_EQ(plays, 13);
    EXPECT_EQ(b->currentScore(), 65 * 8);
    // The sweep is read at the start of each leg: the new row crosses the stage in 0.8 s.
    const int dir = b->dir();
    runtime->advance(810);
    EXPECT_EQ(b->dir(), -dir);
}

TEST_F(GameTwelveTest, ALandedBrickCountsAndTheRowSendsItsScoreOnceComplete) {
    dropAt(regionCentre() + 87 * 3);  // five of the eight land
    runtime->advance(500);
    std::vector<std::string> expected;
    for (int score = 1; score <= 5; ++score) {
        auto s = brickSends(score);
        expected.insert(expected.end(), s.begin(), s.end());
    }
    expected.push_back("game_score_change 5");
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(board()->needDropCount(), 5);
    EXPECT_EQ(board()->addNum(), 1);
}

TEST_F(GameTwelveTest, ARowCompletesWhateverOrderTheHooksReturnAndItsLandingsComeIn) {
    enum class Order { HookFirst, HookBetween, HookAfter };
    constexpr int HOOK_RISE_MS = static_cast<int>(GameView::HOOK_RISE_S * 1000);
    for (Order order : {Order::HookFirst, Order::HookBetween, Order::HookAfter}) {
        SCOPED_TRACE(static_cast<int>(order));
        game->dispose();
        runtime->stage().removeChild(game.get());
        take(std::make_shared<GameTwelve>());
        forget();
        auto b = board();
        auto hook = b->hook();
        dropAt(regionCentre());
        engine::Connection between;
        if (order == Order::HookFirst) {
            // The rise ends (and the new row is made) before any brick has landed.
            engine::Tween::killTweensOf(hook.get(), true);
            EXPECT_TRUE(b->canClick());
        } else {
            engine::Tween::pauseTweensOf(hook.get());
        }
        if (order == Order::HookBetween) {
            // ... right after the first brick of the row has landed, before the others of that frame.
            between = game->addEventListener(ConstVar::SEND_NEW_COUNT, [&](engine::Event&) {
                if (b->allDropCount() != 1 || b->canClick()) return;
                engine::Tween::resumeTweensOf(hook.get());
                engine::Tween::killTweensOf(hook.get(), true);
                EXPECT_EQ(b->allDropCount(), 0) << "the new row's reset";
            });
        }
        runtime->advance(500);
        if (order == Order::HookAfter) {
            EXPECT_FALSE(b->canClick());
            engine::Tween::resumeTweensOf(hook.get());
            runtime->advance(HOOK_RISE_MS + 100);  // the rise's own time goes on from where it was held
        }
        between.disconnect();
        EXPECT_TRUE(b->canClick());
        EXPECT_EQ(b->addNum(), 1);
        EXPECT_EQ(sentOf(ConstVar::GAME_SCORE_CHANGE), std::vector<std::string>{"game_score_change 8"});
        EXPECT_EQ(b->willDropGridVec().size(), 8u);
    }
}

TEST_F(GameTwelveTest, APuffOfDustPlaysAtEachLandedBrickAndTakesItselfAway) {
    auto puffOf = [](const engine::MovieClipPtr& brick) -> engine::MovieClipPtr {
        for (auto& child : brick->children())
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(child);
                clip && clip->linkage() == GameView::DUST_MC)
                return clip;
        return nullptr;
    };
    dropAt(regionCentre());
    for (int guard = 0; board()->allDropCount() == 0 && guard < 60; ++guard) runtime->advanceFrames(1);
    ASSERT_EQ(board()->allDropCount(), 8);
    std::vector<engine::MovieClipPtr> puffs, bricks;
    for (auto& brick : board()->hasDropAllGridVec()) {
        if (brick->y() != 646) continue;
        bricks.push_back(brick);
        puffs.push_back(puffOf(brick));
        ASSERT_TRUE(puffs.back()) << "every landed brick has its puff";
        EXPECT_EQ(puffs.back()->x(), 0);
        EXPECT_EQ(puffs.back()->y(), 0);
    }
    ASSERT_EQ(puffs.size(), 8u);
    for (auto& brick : board()->hasDropAllGridVec())
        if (brick->y() == 733) {
            EXPECT_FALSE(puffOf(brick)) << "the base row got none";
        }
    // They play on through a pause, to frame 14, and are gone.
    auto puff = puffs.front();
    const int from = puff->currentFrame();
    ASSERT_LT(from, 13);
    game->stop();
    runtime->advanceFrames(13 - from);
    EXPECT_EQ(puff->currentFrame(), 13);
    EXPECT_TRUE(puff->parent());
    runtime->advanceFrames(1);
    for (size_t i = 0; i < puffs.size(); ++i) {
        EXPECT_FALSE(puffs[i]->parent());
        EXPECT_FALSE(puffs[i]->isPlaying());
        EXPECT_EQ(puffs[i]->currentFrame(), 14);
        EXPECT_FALSE(puffOf(bricks[i]));
    }
}

TEST_F(GameTwelveTest, APauseHoldsTheSweepTheFallsAndTheScroll) {
    auto b = board();
    landRow();
    landRow();  // a scroll runs
    dropAt(regionCentre());
    runtime->advance(100);
    auto falling = b->gridLayer()->getChildAt(b->gridLayer()->numChildren() - 1);
    auto towerBrick = b->hasDropAllGridVec().front();
    const double fallY = falling->y(), towerY = towerBrick->y(), hookY = b->hook()->y();
    game->stop();
    runtime->advance(2000);
    EXPECT_EQ(falling->y(), fallY);
    EXPECT_EQ(towerBrick->y(), towerY);
    EXPECT_EQ(b->hook()->y(), hookY);
    EXPECT_FALSE(b->canClick());
    game->resume();
    runtime->advance(1000);
    EXPECT_TRUE(b->canClick());
    EXPECT_EQ(b->addNum(), 3);
    const double sweepX = b->hook()->x();
    game->stop();
    runtime->advance(1000);
    EXPECT_EQ(b->hook()->x(), sweepX);
    // A press on a paused board drops nothing.
    press();
    EXPECT_TRUE(b->canClick());
    game->resume();
    runtime->advance(100);
    EXPECT_NE(b->hook()->x(), sweepX);
}

TEST_F(GameTwelveTest, CloudsDriftDownHalfABrickPerScrollAndNewOnesComeFromAbove) {
    auto b = board();
    landRow();  // no scroll yet
    auto newest = b->cloudLayer()->getChildAt(2);
    for (int scroll = 1; scroll <= 4; ++scroll) {
        landRow();
        runtime->advance(600);
        EXPECT_DOUBLE_EQ(newest->y(), 43.5 * scroll);
        EXPECT_DOUBLE_EQ(b->lastCloudY(), 43.5 * scroll);
        EXPECT_EQ(b->cloudLayer()->numChildren(), 3);
    }
    // The fifth takes the newest to 217.5, past CLOUD_SPACE: a new cloud waits above the stage.
    landRow();
    runtime->advance(600);
    ASSERT_EQ(b->cloudLayer()->numChildren(), 4);
    auto fresh = b->cloudLayer()->getChildAt(3);
    EXPECT_DOUBLE_EQ(fresh->y(), -45);
    EXPECT_GE(fresh->x(), 100);
    EXPECT_LE(fresh->x(), 1180);
    // The lowest (from 400) leaves once it passes 875: after its 11th scroll (878.5).
    auto lowest = b->cloudLayer()->getChildAt(0);
    for (int scroll = 6; scroll <= 10; ++scroll) {
        landRow();
        runtime->advance(600);
    }
    EXPECT_TRUE(lowest->parent());
    EXPECT_DOUBLE_EQ(lowest->y(), 835);
    landRow();
    runtime->advance(600);
    EXPECT_FALSE(lowest->parent());
}

}  // namespace
}  // namespace zorvik::game_12
