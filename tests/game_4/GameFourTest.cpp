// game_4's rules: the embedded layout and the cloud looks, the sky at the build, a hop and its
// slides, the rows that come in and the looks they take, landings on whole and broken clouds with
// their events, the fall and the return, the clocks, the decorations, the buttons' looks, pauses, and
// a walk over every standing spot the layout allows.
#include "../pattern/MiniGameFixture.h"
#include "../support/Refusal.h"
#include "Game4Board.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>

#include "game/miniGame/game_4/GameFour.h"
#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/model/xml/ConfigXml.h"
#include "game/miniGame/game_4/view/GameView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::game_4 {
namespace {

using testing::LEFT;
using testing::RIGHT;
using zorvik::testing::MiniGameTest;

// The cloud rows as the game is laid out, bottom first: x, then w(hole) or b(roken), c for a clock.
const std::vector<std::string> LAYOUT = {
    "160 b, 480 w, 800 b, 1120 w", "320 w, 640 w, 960 b", "160 b, 480 w, 800 w c, 1120 b", "320 b, 640 w, 960 b",
    "160 b, 480 w, 800 b, 1120 w", "320 w, 640 w, 960 w", "160 b, 480 w, 800 w, 1120 b",   "320 b, 640 w, 960 b",
    "160 b, 480 w, 800 b, 1120 b", "320 b, 640 w, 960 w", "160 b, 480 b, 800 w, 1120 b",   "320 b, 640 w, 960 b",
    "160 b, 480 w, 800 b, 1120 b", "320 b, 640 w, 960 b", "160 b, 480 w c, 800 w, 1120 b", "320 b, 640 w, 960 b",
    "160 b, 480 w, 800 b, 1120 w", "320 b, 640 w, 960 w", "160 b, 480 w, 800 b, 1120 w",   "320 w, 640 b, 960 w",
    "160 b, 480 w, 800 w, 1120 b", "320 w, 640 w, 960 b",
};

std::string written(const std::vector<CloudInfo>& row) {
    std::ostringstream out;
    for (size_t i = 0; i < row.size(); ++i) {
        out << (i ? ", " : "") << row[i].x << (row[i].type == 0 ? " w" : row[i].type == 1 ? " b" : " ?");
        if (row[i].clock == 1) out << " c";
    }
    return out.str();
}

// The clouds of the sky at height y, left to right, as layout records.
std::vector<CloudInfo> rowAt(const GameView& view, double y) {
    std::vector<CloudInfo> out;
    for (auto& c : view.cloudLayer()->children())
        if (c->y() == y) out.push_back({c->x(), c->get<int>("type"), c->get<int>("clock")});
    std::sort(out.begin(), out.end(), [](const CloudInfo& a, const CloudInfo& b) { return a.x < b.x; });
    return out;
}

class GameFourTest : public MiniGameTest<GameFour, GameView> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MiniGameTest::SetUp());
        ASSERT_TRUE(board()->built());
    }
    void fresh() {
        game->dispose();
        game->start();
        forget();
    }
    engine::MovieClipPtr button(int side) { return side < 0 ? board()->leftButton() : board()->rightButton(); }
    void press(int side) { tapButton(button(side)); }
    // A hop to `side` played out until the lock is open again (a landing, or a fall and a return).
    // A time-out on the way is answered with the runner's extra time, so long climbs go on.
    // Side 0: only the settling, for a hop already pressed.
    void hopAndSettle(int side) {
        if (side) press(side);
        for (int t = 0; t < 3000 && !board()->canDown(); t += 10) {
            runtime->advance(10);
            if (view()->model()->isStop) {
                game->addTime(60000);
                game->resume();
            }
        }
        ASSERT_TRUE(board()->canDown());
    }
    void climb(int hops) {
        for (int i = 0; i < hops; ++i) hopAndSettle(testing::bestSide(*board()));
    }
    engine::MovieClipPtr hopClip() {
        auto chick = board()->chick();
        return chick->numChildren() ? std::dynamic_pointer_cast<engine::MovieClip>(chick->getChildAt(0)) : nullptr;
    }
    // Runs frame by frame until `done`, at most `ms`; gives the time it took.
    template <class F>
    int until(F done, int ms = 3000) {
        const int64_t from = runtime->now();
        while (!done() && runtime->now() - from < ms) runtime->advanceFrames(1);
        return static_cast<int>(runtime->now() - from);
    }
    static std::vector<std::string> whole(int score) {
        const auto s = std::to_string(score);
        return {"game_score_change " + s, "send_new_count 40001 1 save", "send_new_count 40002 1 save",
                "send_new_count 40003 " + s + " round"};
    }
};

// ---- the layout and the looks ----

TEST_F(GameFourTest, TheEmbeddedLayoutIsTheGamesTwentyTwoRows) {
    const auto& xml = ConfigXml::getInstance();
    ASSERT_EQ(xml.getTotalLen(), 22);
    int clouds = 0;
    std::vector<std::pair<int, double>> clocks;
    for (int i = 0; i < xml.getTotalLen(); ++i) {
        EXPECT_EQ(written(xml.getInfo(i)), LAYOUT[static_cast<size_t>(i)]) << "row " << i;
        for (const auto& c : xml.getInfo(i)) {
            ++clouds;
            if (c.clock == 1) clocks.push_back({i, c.x});
        }
    }
    EXPECT_EQ(clouds, 77);
    EXPECT_EQ(clocks, (std::vector<std::pair<int, double>>{{2, 800}, {14, 480}}));
    EXPECT_TRUE(xml.getInfo(-1).empty());
    EXPECT_TRUE(xml.getInfo(22).empty());
}

TEST_F(GameFourTest, ReadingALayoutTakesAMissingClockForNone) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<root><poses><pos x="160.5" type="1"/><pos x="480" type="0" clock="1"/>
        <pos x="9" type="3"/></poses><poses/></root>)"));
    auto rows = ConfigXml::read(doc.child("root"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(written(rows[0]), "160.5 b, 480 w c, 9 ?");
    EXPECT_TRUE(rows[1].empty());
}

TEST_F(GameFourTest, TheLayoutAndTheModelAreOneEach) {
    ConfigXml::getInstance();
    for (auto make : {+[] { ConfigXml second; }, +[] { GameModel second; }})
        EXPECT_EQ(zorvik::testing::refusal(make), "instance has been already created!");
}

TEST_F(GameFourTest, ACloudTakesTheLookOfTheModelsLevel) {
    auto& model = GameModel::getInstance();
    const int level = model.level;
    struct Case {
        int level, type;
        const char* linkage;  // nullptr: no cloud
    };
    for (auto [lvl, type, linkage] :
         {Case{0, 0, "com.game_4.tree_1_1"}, Case{0, 1, "com.game_4.tree_1_2"}, Case{1, 0, "com.game_4.tree_2_1"},
          Case{1, 1, "com.game_4.tree_2_2"}, Case{2, 0, "com.game_4.tree_3_1"}, Case{2, 1, "com.game_4.tree_3_2"},
          Case{3, 0, "com.game_4.tree_4_1"}, Case{3, 1, "com.game_4.tree_4_2"}, Case{4, 0, "com.game_4.tree_5_1"},
          Case{4, 1, "com.game_4.tree_5_2"}, Case{5, 0, "com.game_4.tree_1_1"}, Case{5, 1, "com.game_4.tree_1_2"},
          Case{9, 1, "com.game_4.tree_1_2"}, Case{0, 2, nullptr}, Case{0, -1, nullptr}, Case{3, 7, nullptr}}) {
        model.level = lvl;
        auto cloud = model.getTreeMc(type);
        EXPECT_EQ(cloud ? cloud->linkage() : "none", linkage ? linkage : "none") << lvl << "," << type;
    }
    model.level = level;
}

// ---- the build ----

TEST_F(GameFourTest, TheChickStartsOnTheGroundUnderTheFirstTwoRows) {
    auto b = board();
    EXPECT_EQ(GameModel::getInstance().level, 0);
    EXPECT_FALSE(GameModel::getInstance().isStop);
    auto chick = b->chick();
    EXPECT_EQ(chick->x(), 640);
    EXPECT_EQ(chick->y(), 620);
    EXPECT_EQ(chick->currentFrame(), GameView::REST_FRAME);
    EXPECT_FALSE(chick->mouseEnabled());
    EXPECT_EQ(written(rowAt(*b, 400)), LAYOUT[0]);
    EXPECT_EQ(written(rowAt(*b, 180)), LAYOUT[1]);
    EXPECT_EQ(b->cloudLayer()->numChildren(), 7);
    EXPECT_EQ(b->currentIndex(), 2);
    EXPECT_EQ(b->hasTree(), 4);
    EXPECT_TRUE(b->canDown());
    for (auto& c : b->cloudLayer()->children()) {
        EXPECT_TRUE(c->cacheAsBitmap());
        EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(c)->linkage().rfind("com.game_4.tree_1_", 0), 0u);
    }
    for (auto [side, x] : {std::pair{LEFT, 200.0}, std::pair{RIGHT, 1060.0}}) {
        EXPECT_EQ(button(side)->x(), x);
        EXPECT_EQ(button(side)->y(), 705);
        EXPECT_EQ(button(side)->currentFrame(), GameView::RELEASED);
    }
    // The scenery: one drifting cloud at y 100, then the ground under the chick.
    auto scenery = b->sceneryLayer();
    ASSERT_EQ(scenery->numChildren(), 2);
    auto drift = std::dynamic_pointer_cast<engine::MovieClip>(scenery->getChildAt(0));
    EXPECT_EQ(drift->linkage(), "com.game_4.item_4");
    EXPECT_EQ(drift->y(), 100);
    auto land = std::dynamic_pointer_cast<engine::MovieClip>(scenery->getChildAt(1));
    EXPECT_EQ(land->linkage(), GameView::LAND_MC);
    EXPECT_EQ(land->x(), 640);
    EXPECT_EQ(land->y(), 800);
    EXPECT_EQ(b->driftTweenCount(), 1u);
    EXPECT_FALSE(b->isClicked());
    EXPECT_EQ(clock(), 20000);
    // The order, bottom to top: sky, scenery, clouds, chick, time-added layer, the buttons, clock last.
    auto index = [&](const engine::DisplayObjectPtr& o) { return b->getChildIndex(o.get()); };
    EXPECT_LT(index(scenery), index(b->cloudLayer()));
    EXPECT_LT(index(b->cloudLayer()), index(b->timeAddLayer()));
    EXPECT_LT(index(b->timeAddLayer()), index(b->stopButton()));
    EXPECT_LT(index(b->stopButton()), index(b->leftButton()));
    EXPECT_LT(index(b->rightButton()), index(b->timeView()));
    EXPECT_EQ(index(b->timeView()), b->numChildren() - 1);
}

// ---- a hop ----

TEST_F(GameFourTest, AHopGoesDiagonallyWhileTheSkySlidesDownARow) {
    auto b = board();
    auto chick = b->chick();
    auto target = b->cloudAt(480, 400);
    ASSERT_TRUE(target);
    press(LEFT);
    EXPECT_TRUE(b->isClicked()) << "a press on a hop button starts the clock";
    EXPECT_EQ(chick->scaleX(), -1);
    EXPECT_EQ(chick->currentFrame(), GameView::HOP_FRAME);
    ASSERT_TRUE(hopClip());
    EXPECT_EQ(hopClip()->currentFrame(), GameView::HOP_CLIP_FROM);
    EXPECT_FALSE(b->canDown());
    // The next layout row came in at the top.
    EXPECT_EQ(written(rowAt(*b, -40)), LAYOUT[2]);
    EXPECT_EQ(b->currentIndex(), 3);
    runtime->advance(50);
    EXPECT_NEAR(chick->x(), 560, 12);
    EXPECT_NEAR(chick->y(), 570, 12);
    EXPECT_NEAR(target->y(), 455, 12);
    runtime->advance(50);
    EXPECT_NEAR(chick->x(), 480, 1e-9) << "sideways in 0.1 s";
    EXPECT_NEAR(chick->y(), 520, 12) << "up 100 px at the half";
    EXPECT_NEAR(target->y(), 510, 12);
    EXPECT_TRUE(sent.empty());
    runtime->advance(120);
    EXPECT_EQ(chick->x(), 480);
    EXPECT_EQ(chick->y(), 620);
    EXPECT_EQ(target->y(), 620);
    EXPECT_EQ(sent, whole(1));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{GameView::SOUND_ON_CLOUD});
    EXPECT_TRUE(b->canDown());
    // Three rows are left: the old one slid off, the ground with it.
    EXPECT_EQ(written(rowAt(*b, 620)), LAYOUT[0]);
    EXPECT_EQ(written(rowAt(*b, 400)), LAYOUT[1]);
    EXPECT_EQ(written(rowAt(*b, 180)), LAYOUT[2]);
    EXPECT_EQ(b->cloudLayer()->numChildren(), 11);
    for (auto& c : b->sceneryLayer()->children())
        EXPECT_NE(std::dynamic_pointer_cast<engine::MovieClip>(c)->linkage(), GameView::LAND_MC);
    EXPECT_EQ(chick->currentFrame(), GameView::REST_FRAME) << "the hop clip has played to its end";
    EXPECT_EQ(b->hopTweenCount(), 0u) << "the hop's tweens left its list as they ended";
}

TEST_F(GameFourTest, TheFirstHopReachesTheWholeCloudOnTheLeftOrTheBrokenOneOnTheRight) {
    struct Case {
        int side;
        double x;
        bool broken;
    };
    for (auto [side, x, broken] : {Case{LEFT, 480, false}, Case{RIGHT, 800, true}}) {
        SCOPED_TRACE(x);
        fresh();
        press(side);
        until([&] { return !sent.empty(); });
        EXPECT_EQ(board()->chick()->x(), x);
        EXPECT_EQ(sent, broken ? std::vector<std::string>{"send_new_count 40004 1 save"} : whole(1));
        EXPECT_EQ(soundsPlayed(),
                  std::vector<std::string>{broken ? GameView::SOUND_DROP_CLOUD : GameView::SOUND_ON_CLOUD});
        EXPECT_EQ(board()->currentScore(), broken ? 0 : 1);
    }
}

TEST_F(GameFourTest, APressTowardASideWithNoCloudOnlyTurnsTheChick) {
    auto b = board();
    b->cloudLayer()->removeChild(b->cloudAt(480, 400));
    press(LEFT);
    EXPECT_EQ(b->chick()->scaleX(), -1);
    runtime->advance(500);
    EXPECT_TRUE(b->canDown());
    EXPECT_EQ(b->currentIndex(), 2);
    EXPECT_EQ(b->cloudLayer()->numChildren(), 6);
    EXPECT_EQ(b->hopTweenCount(), 0u);
    EXPECT_EQ(b->chick()->x(), 640);
    EXPECT_EQ(b->chick()->currentFrame(), GameView::REST_FRAME);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    press(RIGHT);
    EXPECT_EQ(b->chick()->scaleX(), 1);
    EXPECT_FALSE(b->canDown());
}

TEST_F(GameFourTest, APressDuringAHopOnlyShowsTheButtonHeld) {
    auto b = board();
    press(LEFT);
    runtime->advance(80);
    runtime->press(GameView::RIGHT_X, GameView::BUTTON_Y);
    EXPECT_EQ(b->rightButton()->currentFrame(), GameView::HELD);
    EXPECT_EQ(b->chick()->scaleX(), -1) << "not even turned";
    runtime->release(GameView::RIGHT_X, GameView::BUTTON_Y);
    runtime->advance(200);
    EXPECT_EQ(b->currentIndex(), 3);
    EXPECT_EQ(b->chick()->x(), 480);
    EXPECT_EQ(b->currentScore(), 1);
}

TEST_F(GameFourTest, TheButtonsShowHeldWhilePressedAndReleasedOnAnyReleaseOrWhenThePointerLeaves) {
    auto b = board();
    // Released on the button itself, elsewhere on the view, or with the pointer gone off the stage.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        runtime->press(GameView::LEFT_X, GameView::BUTTON_Y);
        EXPECT_EQ(b->leftButton()->currentFrame(), GameView::HELD);
        EXPECT_EQ(b->rightButton()->currentFrame(), GameView::RELEASED);
        runtime->advance(300);
        if (how == 0) runtime->release(GameView::LEFT_X, GameView::BUTTON_Y);
        if (how == 1) runtime->release(640, 300);
        if (how == 2) runtime->leave();
        EXPECT_EQ(b->leftButton()->currentFrame(), GameView::RELEASED);
        if (how == 2) runtime->release(640, 300);
    }
}

// The decided rule: a landing waits for the slides its own hop started, whatever else comes and
// goes in the cloud layer meanwhile.
TEST_F(GameFourTest, TheLandingWaitsForTheSlidesOfItsOwnHopAndComesOnce) {
    struct Case {
        const char* name;
        bool addStray, removeOne;
    };
    for (auto [name, addStray, removeOne] : {Case{"a cloud more", true, false}, Case{"a cloud fewer", false, true},
                                             Case{"one more, one fewer", true, true}}) {
        SCOPED_TRACE(name);
        fresh();
        auto b = board();
        auto gone = b->cloudAt(1120, 400);
        press(LEFT);
        runtime->advance(50);
        if (addStray) {
            auto stray = GameModel::getInstance().getTreeMc(GameModel::WHOLE);
            stray->setPosition(2000, 2000);
            b->cloudLayer()->addChild(stray);
        }
        if (removeOne) b->cloudLayer()->removeChild(gone);
        runtime->advance(100);
        EXPECT_TRUE(sent.empty()) << "not before the slide is over";
        runtime->advance(80);
        EXPECT_EQ(sent, whole(1));
        runtime->advance(1000);
        EXPECT_EQ(sent, whole(1));
        EXPECT_EQ(plays(GameView::SOUND_ON_CLOUD), 1);
        EXPECT_TRUE(b->canDown());
    }
}

// ---- rows, clocks and looks along a climb ----

TEST_F(GameFourTest, HopNTargetsLayoutRowNMinusOneAndTheClocksComeAtTheirHops) {
    const auto& xml = ConfigXml::getInstance();
    std::vector<int> clockHops;
    int score = 0, falls = 0;
    for (int n = 1; n <= 60; ++n) {
        const auto above = rowAt(*board(), 400);
        EXPECT_EQ(written(above), written(xml.getInfo((n - 1) % 22))) << "hop " << n;
        if (std::any_of(above.begin(), above.end(), [](const CloudInfo& c) { return c.clock == 1; }))
            clockHops.push_back(n);
        for (auto& c : board()->cloudLayer()->children())
            if (c->y() == 400) {
                EXPECT_EQ(testing::hasClock(std::dynamic_pointer_cast<engine::MovieClip>(c)),
                          c->get<int>("clock") == 1);
            }
        forget();
        // Mostly the side a careful player takes; every fifth hop the other one, where there is one.
        int side = testing::bestSide(*board());
        if (n % 5 == 0 && testing::above(*board(), board()->chick()->x(), 620, -side)) side = -side;
        auto target = testing::above(*board(), board()->chick()->x(), 620, side);
        ASSERT_TRUE(target);
        const bool clockOn = testing::hasClock(target);
        hopAndSettle(side);
        // What each landing sends: four events on a whole cloud (the score one up), one on a broken one.
        if (testing::whole(target)) {
            EXPECT_EQ(sent, whole(++score)) << "hop " << n;
        } else {
            ++falls;
            EXPECT_EQ(sent, std::vector<std::string>{"send_new_count 40004 1 save"}) << "hop " << n;
        }
        EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), clockOn ? 1 : 0) << "hop " << n;
        if (clockOn) {
            EXPECT_FALSE(testing::hasClock(target)) << "the clock is taken off its cloud";
        }
    }
    EXPECT_EQ(clockHops, (std::vector<int>{3, 15, 25, 37, 47, 59}));
    EXPECT_EQ(board()->currentScore(), score);
    EXPECT_GT(falls, 3) << "the walk went through falls too";
    EXPECT_LT(falls, 20);
}

TEST_F(GameFourTest, AClockCloudAddsTwoSecondsWithTheTimeAddedClip) {
    climb(2);
    auto target = board()->cloudAt(800, 400);
    ASSERT_TRUE(testing::hasClock(target));
    auto clockClip = target->get<engine::DisplayObjectPtr>("cl");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(clockClip)->linkage(), GameView::CLOCK_MC);
    EXPECT_EQ(clockClip->parent(), target.get());
    EXPECT_EQ(clockClip->x(), 0);
    EXPECT_EQ(clockClip->y(), 0);
    runtime->advance(500);
    const int before = clock();
    forget();
    hopAndSettle(RIGHT);
    EXPECT_EQ(clockClip->parent(), nullptr);
    EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), 1);
    auto clip = board()->timeAddClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->child<engine::MovieClip>("mc_num")->currentFrame(), 3) << "+2 s";
    runtime->advance(20);
    EXPECT_NEAR(clock(), before + 2000 - 240, 60);
}

TEST_F(GameFourTest, TheLooksChangeAfterHops36_76_116_156AndComeRoundAgain) {
    auto lookOf = [](int hop) { return hop <= 196 ? 1 + (hop + 3) / 40 : 1; };
    std::map<int, int> looks;  // look -> hops made in it
    for (int n = 1; n <= 200; ++n) {
        hopAndSettle(testing::bestSide(*board()));
        // The row hop n made has slid in to y 180.
        auto row = rowAt(*board(), 180);
        ASSERT_FALSE(row.empty());
        for (auto& c : board()->cloudLayer()->children()) {
            if (c->y() != 180) continue;
            const auto name = std::dynamic_pointer_cast<engine::MovieClip>(c)->linkage();
            EXPECT_EQ(name.substr(0, 18), "com.game_4.tree_" + std::to_string(lookOf(n)) + "_") << "hop " << n;
            EXPECT_EQ(name.back(), c->get<int>("type") == 0 ? '1' : '2');
        }
        ++looks[lookOf(n)];
    }
    EXPECT_EQ(looks, (std::map<int, int>{{1, 36 + 4}, {2, 40}, {3, 40}, {4, 40}, {5, 40}}));
    EXPECT_EQ(GameModel::getInstance().level, 5);
    // A new round starts at the first look again.
    fresh();
    EXPECT_EQ(GameModel::getInstance().level, 0);
    for (auto& c : board()->cloudLayer()->children())
        EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(c)->linkage().rfind("com.game_4.tree_1_", 0), 0u);
}

// ---- the fall and the return ----

TEST_F(GameFourTest, AfterAFallTheChickComesBackOnTheWholeCloudBesideTheBrokenOne) {
    struct Case {
        const char* name;
        std::vector<double> breakBeside;  // clouds beside the broken one made broken during the fall
        bool clockOnLeft;
        double spotX;
    };
    for (const auto& [name, breakBeside, clockOnLeft, spotX] :
         {Case{"left", {}, false, 480}, Case{"left, with a clock", {}, true, 480}, Case{"right", {480}, false, 1120},
          Case{"neither", {480, 1120}, false, 640}}) {
        SCOPED_TRACE(name);
        fresh();
        auto b = board();
        auto broken = b->cloudAt(800, 400);
        press(RIGHT);
        until([&] { return !sent.empty(); });
        ASSERT_EQ(sent, std::vector<std::string>{"send_new_count 40004 1 save"});
        ASSERT_EQ(broken->y(), 620);
        for (double x : breakBeside) b->cloudAt(x, 620)->set("type", 1);
        if (clockOnLeft) {
            auto clockClip = engine::library().make(GameView::CLOCK_MC);
            b->cloudAt(480, 620)->addChild(clockClip);
            b->cloudAt(480, 620)->set("cl", std::static_pointer_cast<engine::DisplayObject>(clockClip));
        }
        // The broken cloud drops away in 0.15 s, the chick in 0.25 s.
        runtime->advance(170);
        EXPECT_FALSE(broken->parent());
        EXPECT_FALSE(b->isRecoverDelay());
        const int fall = until([&] { return b->isRecoverDelay(); });
        EXPECT_NEAR(170 + fall, 250, 20);
        EXPECT_EQ(b->chick()->y(), 620 + 370);
        EXPECT_FALSE(b->canDown());
        press(LEFT);
        EXPECT_EQ(b->currentIndex(), 3) << "no hop while fallen";
        runtime->advance(980);
        EXPECT_TRUE(b->isRecoverDelay());
        forget();
        runtime->advance(40);
        EXPECT_FALSE(b->isRecoverDelay());
        EXPECT_EQ(b->chick()->x(), spotX);
        EXPECT_EQ(b->chick()->y(), 620);
        EXPECT_LT(b->chick()->alpha(), 0.3);
        EXPECT_EQ(b->chick()->currentFrame(), GameView::HOP_FRAME);
        EXPECT_EQ(plays(MiniGameView::SOUND_ADD_TIME), clockOnLeft ? 1 : 0);
        EXPECT_FALSE(b->canDown());
        runtime->advance(220);
        EXPECT_EQ(b->chick()->alpha(), 1);
        EXPECT_TRUE(b->canDown());
        EXPECT_TRUE(sent.empty()) << "the return sends nothing";
        EXPECT_EQ(b->hopTweenCount(), 0u) << "the falls, the rise they cut short and the fade-in are gone";
        EXPECT_EQ(b->currentScore(), 0) << "a broken cloud costs time, not points";
        if (spotX == 640) {
            // Under a row of three, that spot has nothing diagonally above it.
            for (int side : {LEFT, RIGHT}) {
                press(side);
                runtime->advance(300);
            }
            EXPECT_EQ(b->currentIndex(), 3);
            EXPECT_TRUE(b->canDown());
        } else {
            // From a cloud the climb goes on.
            hopAndSettle(testing::bestSide(*b));
            EXPECT_EQ(b->currentIndex(), 4);
        }
    }
}

TEST_F(GameFourTest, APauseDuringTheRecoveryWaitGivesAFullSecondAfterTheResume) {
    auto b = board();
    press(RIGHT);
    until([&] { return b->isRecoverDelay(); });
    runtime->advance(600);
    game->stop();
    EXPECT_EQ(sentOf(ConstVar::GAME_STOP).size(), 1u);
    runtime->advance(5000);
    EXPECT_TRUE(b->isRecoverDelay());
    game->resume();
    runtime->advance(980);
    EXPECT_TRUE(b->isRecoverDelay()) << "the wait starts over";
    runtime->advance(40);
    EXPECT_FALSE(b->isRecoverDelay());
    EXPECT_EQ(b->chick()->x(), 480);
}

TEST_F(GameFourTest, APauseMidHopHoldsTheSlidesTheChickAndItsHopClip) {
    auto b = board();
    press(LEFT);
    runtime->advance(60);
    game->stop();
    const double x = b->chick()->x(), y = b->chick()->y();
    auto target = b->cloudLayer()->getChildAt(1);  // row 0's cloud at 480
    ASSERT_EQ(target->x(), 480);
    const double targetY = target->y();
    ASSERT_GT(targetY, 400);
    const int frame = hopClip()->currentFrame();
    std::vector<double> scenery;
    for (auto& c : b->sceneryLayer()->children()) scenery.push_back(c->x() + 1000 * c->y());
    runtime->advance(3000);
    EXPECT_EQ(b->chick()->x(), x);
    EXPECT_EQ(b->chick()->y(), y);
    EXPECT_EQ(target->y(), targetY);
    EXPECT_EQ(hopClip()->currentFrame(), frame);
    std::vector<double> after;
    for (auto& c : b->sceneryLayer()->children()) after.push_back(c->x() + 1000 * c->y());
    EXPECT_EQ(after, scenery) << "the scenery's slide and drift wait too";
    EXPECT_EQ(sentOf(ConstVar::GAME_SCORE_CHANGE).size(), 0u);
    game->resume();
    EXPECT_TRUE(hopClip()->isPlaying());
    runtime->advance(200);
    EXPECT_EQ(b->chick()->x(), 480);
    EXPECT_EQ(target->y(), 620);
    EXPECT_EQ(b->currentScore(), 1);
}

// ---- decorations ----

TEST_F(GameFourTest, FlyersAndDriftingCloudsComeWithTheirHopsAndCrossTheSky) {
    std::set<engine::DisplayObjectPtr> seen;
    for (auto& c : board()->sceneryLayer()->children()) seen.insert(c);
    std::vector<int> flyers, drifts;
    for (int n = 1; n <= 40; ++n) {
        auto b = board();
        press(testing::bestSide(*b));
        // What the hop started: its decoration, if any, as it set off.
        struct Start {
            engine::MovieClipPtr deco;
            double x0, width;
            int64_t t0;
        };
        std::vector<Start> started;
        for (auto& c : b->sceneryLayer()->children()) {
            if (!seen.insert(c).second) continue;
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
            started.push_back({clip, c->x(), c->width(), runtime->now()});
            (clip->linkage() == "com.game_4.item_4" ? drifts : flyers).push_back(n);
        }
        hopAndSettle(0);
        for (auto& [deco, x0, width, t0] : started) {
            const auto name = deco->linkage();
            const bool drift = name == "com.game_4.item_4";
            EXPECT_TRUE(deco->cacheAsBitmap());
            EXPECT_EQ(deco->y(), drift ? 100 : 60) << name << " did not take part in its hop's slide";
            // Its way and its time, read off its motion.
            const double speed = (deco->x() - x0) * 1000 / static_cast<double>(runtime->now() - t0);
            ASSERT_NE(speed, 0);
            const bool right = speed > 0;
            const double seconds = ((right ? 1280 + width + 20 : -width - 20) - x0) / speed;
            auto whole = [&](double lo, double hi) {
                return std::abs(seconds - std::round(seconds)) < 0.02 && seconds > lo - 0.1 && seconds < hi + 0.1;
            };
            if (drift) {
                EXPECT_TRUE(right ? std::abs(x0 + width / 2) < 1e-6 : x0 >= 1000 && x0 <= 1200) << x0;
                EXPECT_TRUE(whole(22, 24)) << seconds;
            } else {
                EXPECT_EQ(right, x0 < 640);
                EXPECT_TRUE((x0 >= -100 && x0 <= 200) || (x0 >= 1000 && x0 <= 1200)) << x0;
                const bool bird = name == "com.game_4.item_3";
                EXPECT_EQ(deco->scaleX(), bird && right ? -1 : 1);
                EXPECT_TRUE(bird ? whole(6, 7) : whole(12, 14)) << name << " " << seconds;
            }
        }
        // Each decoration in the sky is drifting; one that slid off took its drift with it.
        size_t decorations = 0;
        for (auto& c : b->sceneryLayer()->children()) {
            const auto name = std::dynamic_pointer_cast<engine::MovieClip>(c)->linkage();
            EXPECT_EQ(name.rfind("com.game_4.item_", 0), 0u) << name;
            ++decorations;
        }
        EXPECT_EQ(b->driftTweenCount(), decorations) << "hop " << n;
    }
    EXPECT_EQ(flyers, (std::vector<int>{1, 6, 11, 16, 21, 26, 31, 36}));
    EXPECT_EQ(drifts, (std::vector<int>{4, 8, 12, 20, 24, 28, 32, 40}));
}

TEST_F(GameFourTest, ADecorationLeavesWithItsDriftAtTheEnd) {
    auto b = board();
    auto drift = b->sceneryLayer()->getChildAt(0);
    ASSERT_EQ(b->driftTweenCount(), 1u);
    runtime->advance(21900);
    EXPECT_TRUE(drift->parent());
    runtime->advance(2200);
    EXPECT_FALSE(drift->parent());
    EXPECT_EQ(b->driftTweenCount(), 0u);
    EXPECT_EQ(b->sceneryLayer()->numChildren(), 1) << "the ground stays";
}

// ---- the layout allows no dead end ----

// Every spot the chick can stand on in a round, walked from the ground over every choice of side
// with the layout's own rows: each has a cloud diagonally above it, and every broken cloud it can
// reach has a whole one beside it to come back on (so the fallback spot of the return is never
// needed: in a row of four it would have nothing above it).
TEST_F(GameFourTest, EveryStandingSpotTheLayoutAllowsHasACloudAbove) {
    const auto& xml = ConfigXml::getInstance();
    const int rows = xml.getTotalLen();
    auto find = [&](int row, double x) -> const CloudInfo* {
        for (const auto& c : xml.getInfo(row))
            if (c.x == x) return &c;
        return nullptr;
    };
    // A spot: the chick's x and the layout row above it.
    std::set<std::pair<double, int>> seen{{640, 0}};
    std::vector<std::pair<double, int>> todo{{640, 0}};
    int falls = 0;
    while (!todo.empty()) {
        auto [x, row] = todo.back();
        todo.pop_back();
        int targets = 0;
        for (int side : {LEFT, RIGHT}) {
            const CloudInfo* t = find(row, x + side * 160);
            if (!t) continue;
            ++targets;
            double next = t->x;
            if (t->type == GameModel::BROKEN) {
                ++falls;
                const CloudInfo* spot = nullptr;
                for (double sx : {t->x - 320, t->x + 320})
                    if (!spot && find(row, sx) && find(row, sx)->type == GameModel::WHOLE) spot = find(row, sx);
                EXPECT_TRUE(spot) << "broken cloud at row " << row << " x " << t->x << " has no whole neighbour";
                next = spot ? spot->x : 640;
            }
            if (seen.insert({next, (row + 1) % rows}).second) todo.push_back({next, (row + 1) % rows});
        }
        EXPECT_GT(targets, 0) << "nothing above x " << x << " under row " << row;
    }
    EXPECT_GT(falls, 0);
    // The walk went up through every row of the layout.
    std::set<int> rowsSeen;
    for (auto& [x, row] : seen) rowsSeen.insert(row);
    EXPECT_EQ(rowsSeen.size(), static_cast<size_t>(rows));
    // The fallback spot is a dead end under each row of three, which is why no fall may need it.
    for (int row = 1; row < rows; row += 2) EXPECT_FALSE(find(row, 480) || find(row, 800)) << row;
}

}  // namespace
}  // namespace zorvik::game_4
