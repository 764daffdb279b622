// game_3's rules: the grid list, the colour pair and the one-colour test, how a grid is built, what
// a press flips, what a cleared grid is worth and sends, the order of the grids, the idle look, and
// the faults decided for it (a paused board takes no flips, a replaced chick takes no press).
#include "../pattern/MiniGameFixture.h"
#include "../support/Refusal.h"

#include <engine/Input.h>
#include <engine/MovieClip.h>

#include "game/define/Define.h"
#include "game/miniGame/game_3/GameThree.h"
#include "game/miniGame/game_3/model/GameModel.h"
#include "game/miniGame/game_3/model/xml/ConfigXml.h"
#include "game/miniGame/game_3/view/GameView.h"

#include <pugixml.hpp>

#include <map>
#include <set>
#include <stdexcept>

namespace zorvik::game_3 {
namespace {

using zorvik::testing::MiniGameTest;

// The grids as they must come up: every chick's centre, in the order the builder visits them.
const std::vector<std::vector<engine::Point>> GIVEN = {
    {{590, 355}, {720, 355}, {590, 485}, {720, 485}},
    {{505, 355}, {635, 355}, {765, 355}, {505, 485}, {635, 485}, {765, 485}},
    {{430, 355}, {560, 355}, {690, 355}, {430, 485}, {560, 485}, {690, 485}, {820, 485}, {820, 355}},
    {{545, 220}, {545, 350}, {675, 350}, {545, 610}, {545, 480}, {675, 480}, {675, 610}, {675, 220}},
    {{430, 355}, {560, 355}, {690, 355}, {430, 485}, {560, 485}, {690, 485}, {820, 485}, {820, 355}},
    {{545, 220}, {545, 350}, {675, 350}, {545, 610}, {545, 480}, {675, 480}, {675, 610}, {675, 220}},
    {{430, 355}, {560, 355}, {690, 355}, {430, 485}, {560, 485}, {690, 485}, {820, 485}, {820, 355}},
    {{530, 305}, {660, 305}, {790, 305}, {530, 435}, {660, 435}, {790, 435}, {530, 565}, {660, 565}, {790, 565}},
    {{505, 355},
     {635, 355},
     {765, 355},
     {375, 355},
     {895, 355},
     {505, 485},
     {635, 485},
     {765, 485},
     {375, 485},
     {895, 485}},
    {{490, 270}, {620, 270}, {750, 270}, {360, 270}, {230, 270}, {880, 270}, {1010, 270},
     {490, 400}, {620, 400}, {750, 400}, {360, 400}, {230, 400}, {880, 400}, {1010, 400},
     {490, 530}, {620, 530}, {750, 530}, {360, 530}, {230, 530}, {880, 530}, {1010, 530}},
    {{560, 355},
     {690, 355},
     {820, 355},
     {430, 355},
     {300, 355},
     {950, 355},
     {560, 485},
     {690, 485},
     {820, 485},
     {430, 485},
     {300, 485},
     {950, 485}},
    {{505, 355},
     {635, 355},
     {765, 355},
     {375, 355},
     {245, 355},
     {895, 355},
     {1025, 355},
     {505, 485},
     {635, 485},
     {765, 485},
     {375, 485},
     {245, 485},
     {895, 485},
     {1025, 485}},
    {{515, 290},
     {645, 290},
     {775, 290},
     {385, 290},
     {905, 290},
     {385, 420},
     {515, 420},
     {775, 420},
     {645, 420},
     {905, 420},
     {385, 550},
     {515, 550},
     {775, 550},
     {645, 550},
     {905, 550}},
    {{415, 355}, {545, 355}, {675, 355}, {415, 485}, {545, 485}, {675, 485}, {805, 485}, {805, 355}},
    {{590, 355},
     {720, 355},
     {590, 485},
     {720, 485},
     {850, 355},
     {460, 355},
     {850, 485},
     {460, 485},
     {460, 225},
     {590, 225},
     {720, 225},
     {850, 225},
     {460, 615},
     {590, 615},
     {720, 615},
     {850, 615}},
    {{570, 355},
     {700, 355},
     {830, 355},
     {440, 355},
     {310, 355},
     {960, 355},
     {1090, 355},
     {180, 355},
     {570, 485},
     {700, 485},
     {830, 485},
     {440, 485},
     {310, 485},
     {960, 485},
     {1090, 485},
     {180, 485}},
    {{565, 270},
     {695, 270},
     {825, 270},
     {435, 270},
     {955, 270},
     {305, 270},
     {565, 400},
     {695, 400},
     {825, 400},
     {435, 400},
     {955, 400},
     {305, 400},
     {565, 530},
     {695, 530},
     {825, 530},
     {435, 530},
     {955, 530},
     {305, 530}},
};

// The helpers read the board anew at each call, because a flip puts a new clip in the pressed
// chick's place and a clear replaces the whole list. A clip kept in a local is therefore the old,
// detached one after its press; look it up again by its index.
class GameThreeTest : public MiniGameTest<GameThree, GameView> {
protected:
    GameModel& model() { return GameModel::getInstance(); }
    // Handed out by value, so a loop that presses chicks walks the grid as it stood at the call,
    // even when one of its presses swaps clips or brings up the next grid.
    std::vector<engine::MovieClipPtr> chicks() { return board()->chickArr(); }
    // The tap is aimed at the clip's coordinates, not at the clip itself: given a chick that has
    // since been replaced, it lands on whatever stands at that spot now.
    void press(const engine::MovieClipPtr& chick) { tap(chick->x(), chick->y()); }
    // The grid's two colours and how many chicks show each.
    std::map<int, int> counts() {
        std::map<int, int> out;
        for (auto& c : chicks()) ++out[c->get<int>("color")];
        return out;
    }
    // Turns every chick of the grid to `color` (one of the grid's pair).
    void flipAllTo(int color) {
        // Each chick's colour is read from the copied list just before its turn, so a chick is
        // pressed once at most. The last press needed clears the grid, and those left in the copy
        // already have the colour, so none of the next grid's chicks is hit. A colour outside the
        // pair would press them all.
        for (auto& c : chicks())
            if (c->get<int>("color") != color) press(c);
    }
    // The map is sorted by colour, so begin is the lower colour and rbegin the higher. On a tie
    // this gives the lower and commoner() the higher: with colours 1 and 3 at two each, rarer() is
    // 1 and commoner() is 3, so the two still differ. Both need a grid that has chicks.
    int rarer() {
        auto n = counts();
        return n.begin()->second <= n.rbegin()->second ? n.begin()->first : n.rbegin()->first;
    }
    int commoner() {
        auto n = counts();
        return n.begin()->second > n.rbegin()->second ? n.begin()->first : n.rbegin()->first;
    }
    // Turning the rarer chicks to the commoner colour takes the fewest presses, as many as the
    // grid is worth: a split of three to one takes a single press.
    void clearGrid() { flipAllTo(commoner()); }
    // Builds fresh views until the first grid has a split of `rare` against the rest.
    void firstGridWithWorth(int rare) {
        // The grid already on the board is tried first, so a fitting one costs no restart.
        // Otherwise each seed from 1 to 199 is set before the round is disposed and started again,
        // so that the new first grid is drawn from it. With four chicks in two colours, only 1 and
        // 2 can be asked for.
        for (uint64_t s = 1; s < 200 && board()->chickSameCount() != rare; ++s) {
            runtime->seed(s);
            game->dispose();
            game->start();
        }
        // A fatal assertion in a helper leaves the helper alone: the failure is recorded, but the
        // calling test runs on with the grid it has.
        ASSERT_EQ(board()->chickSameCount(), rare);
    }
};

TEST_F(GameThreeTest, TheDocumentHoldsTheSeventeenGivenGrids) {
    const auto& grids = ConfigXml::getInstance().getInfo();
    ASSERT_EQ(grids.size(), GIVEN.size());
    for (size_t g = 0; g < GIVEN.size(); ++g) {
        // Fatal, unlike the coordinate checks below, because a shorter grid would be indexed past
        // its end.
        ASSERT_EQ(grids[g].size(), GIVEN[g].size()) << "grid " << g;
        for (size_t i = 0; i < GIVEN[g].size(); ++i) {
            EXPECT_EQ(grids[g][i].x, GIVEN[g][i].x) << "grid " << g << " chick " << i;
            EXPECT_EQ(grids[g][i].y, GIVEN[g][i].y) << "grid " << g << " chick " << i;
        }
    }
    EXPECT_EQ(model().chickPosArr.size(), GIVEN.size()) << "the model holds the grids it read";
}

TEST_F(GameThreeTest, TheReaderTakesEveryFrogOfEveryFrogsInOrder) {
    pugi::xml_document doc;
    // The second frog has no y, which must read as 0, and its x of 3.5 must keep its fraction. The
    // empty second list must still give a grid, or the grids after it would move up one place.
    ASSERT_TRUE(doc.load_string(R"(<root><frogs><frog x="1" y="2"/><frog x="3.5"/></frogs><frogs/></root>)"));
    const auto grids = ConfigXml::read(doc.child("root"));
    ASSERT_EQ(grids.size(), 2u);
    ASSERT_EQ(grids[0].size(), 2u);
    EXPECT_EQ(grids[0][0].x, 1);
    EXPECT_EQ(grids[0][0].y, 2);
    EXPECT_EQ(grids[0][1].x, 3.5);
    EXPECT_EQ(grids[0][1].y, 0);
    EXPECT_TRUE(grids[1].empty());
}

TEST_F(GameThreeTest, TheColourPairIsTwoDifferentColoursAndEveryPairComesUp) {
    // The pairs are ordered, so (0, 1) and (1, 0) count apart: four colours give 4 x 3 = 12. In
    // 600 draws at even odds each pair would come up about 50 times, so a missing one is hardly
    // chance.
    std::set<std::pair<int, int>> seen;
    for (int n = 0; n < 600; ++n) {
        const auto [a, b] = GameModel::getChickColor();
        ASSERT_GE(a, 0);
        ASSERT_LT(a, GameModel::COLOR_COUNT);
        ASSERT_GE(b, 0);
        ASSERT_LT(b, GameModel::COLOR_COUNT);
        ASSERT_NE(a, b);
        seen.insert({a, b});
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(GameThreeTest, OneColourIsEveryChickLikeTheNext) {
    struct Case {
        std::vector<int> colors;
        bool same;
    };
    // The odd colour stands last, first and in the middle in turn. The middle case catches a check
    // that compares only the two ends. A single chick and an empty list have no neighbours that
    // differ, so they count as one colour.
    const Case cases[] = {{{2, 2, 2, 2}, true},     {{0, 0, 0, 1}, false}, {{1, 0, 0, 0}, false},
                          {{3, 3, 1, 3, 3}, false}, {{1}, true},           {{}, true}};
    for (const auto& c : cases) {
        std::vector<engine::MovieClipPtr> list;
        for (int color : c.colors) {
            list.push_back(std::make_shared<engine::MovieClip>());
            list.back()->set("color", color);
        }
        EXPECT_EQ(GameModel::checkAllSame(list), c.same) << ::testing::PrintToString(c.colors);
    }
}

TEST_F(GameThreeTest, AfterTheLastGridPlayGoesOnFromTheNinth) {
    struct Case {
        int level, total, next;
    };
    // 16 of 17 has no grid 17 to go to and returns to index 8, the ninth. A list too short for a
    // ninth grid stays on its last: 5 of 6 gives 5 and 0 of 1 gives 0. An empty list gives 0.
    for (auto [level, total, next] : {Case{0, 17, 1}, Case{7, 17, 8}, Case{15, 17, 16}, Case{16, 17, 8}, Case{5, 6, 5},
                                      Case{0, 1, 0}, Case{3, 0, 0}})
        EXPECT_EQ(GameModel::levelAfter(level, total), next) << level << " of " << total;
}

TEST_F(GameThreeTest, EveryGridHoldsBothColoursAndIsWorthItsRarerCount) {
    // Twice round the whole list: grids 0 to 16, then 8 to 16 and on.
    int expectedLevel = 0;
    for (int clear = 0; clear < 40; ++clear) {
        ASSERT_EQ(model().level, expectedLevel) << "clear " << clear;
        const auto& positions = GIVEN[static_cast<size_t>(expectedLevel)];
        auto list = chicks();
        ASSERT_EQ(list.size(), positions.size());
        // The layer is counted as well as the list, since a chick of the cleared grid left behind
        // in the layer would not show up in chickArr().
        EXPECT_EQ(board()->chickLayer()->numChildren(), static_cast<int>(list.size()));
        auto n = counts();
        // Fatal because with one colour a and b below would be the same entry. Such a grid would
        // also be of one colour before any press, with nothing to play.
        ASSERT_EQ(n.size(), 2u) << "grid " << expectedLevel << " shows two colours";
        const int a = n.begin()->first, b = n.rbegin()->first;
        EXPECT_EQ(board()->chickSameCount(), std::min(n[a], n[b]));
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->x(), positions[i].x);
            EXPECT_EQ(list[i]->y(), positions[i].y);
            EXPECT_EQ(list[i]->get<int>("index"), static_cast<int>(i));
            const int color = list[i]->get<int>("color");
            EXPECT_EQ(list[i]->get<int>("targetColor"), color == a ? b : a);
            EXPECT_EQ(list[i]->linkage(), GameView::chickName(color));
            EXPECT_EQ(list[i]->currentFrame(), 1);
            EXPECT_LT(list[i]->scaleX(), 0.5) << "a new grid pops in";
        }
        clearGrid();
        // The next level is worked out here rather than asked of levelAfter(), so a mistake there
        // cannot hide itself. 17 clears use up grids 0 to 16, and each further nine go through 8
        // to 16.
        expectedLevel = expectedLevel + 1 < 17 ? expectedLevel + 1 : 8;
    }
    runtime->advanceFrames(30);
    for (auto& c : chicks()) EXPECT_EQ(c->scaleX(), 1) << "the pop-in ends at full size";
}

TEST_F(GameThreeTest, APressFlipsTheChickAndASecondPressFlipsItBack) {
    // One chick against three: flipping one of the three leaves two and two, so the grid stays up
    // and the flipped chick can be examined.
    firstGridWithWorth(1);
    runtime->advanceFrames(30);
    // A chick of the commoner colour: flipping it does not clear the grid.
    auto n = counts();
    const int common = commoner();
    engine::MovieClipPtr chick;
    for (auto& c : chicks())
        if (c->get<int>("color") == common) chick = c;
    ASSERT_TRUE(chick);
    const int index = chick->get<int>("index");
    const int other = chick->get<int>("targetColor");
    forget();
    press(chick);
    // The successor takes the same slot in the list, so the index finds it. The old clip stays
    // readable through its shared pointer after it has left the board, which the position checks
    // below rely on.
    auto flipped = chicks()[static_cast<size_t>(index)];
    EXPECT_NE(flipped, chick);
    EXPECT_FALSE(chick->parent()) << "the pressed chick leaves the board";
    EXPECT_EQ(flipped->parent(), board()->chickLayer().get());
    EXPECT_EQ(flipped->linkage(), GameView::chickName(other));
    EXPECT_EQ(flipped->get<int>("color"), other);
    EXPECT_EQ(flipped->get<int>("targetColor"), common);
    EXPECT_EQ(flipped->get<int>("index"), index);
    EXPECT_EQ(flipped->x(), chick->x());
    EXPECT_EQ(flipped->y(), chick->y());
    EXPECT_EQ(flipped->scaleX(), 1);
    EXPECT_EQ(flipped->currentFrame(), 1);
    EXPECT_EQ(board()->chickLayer()->numChildren(), static_cast<int>(chicks().size()));
    // One of the two press sounds, a splash of the new colour at its place, nothing sent.
    ASSERT_EQ(soundsPlayed().size(), 1u);
    EXPECT_TRUE(soundsPlayed()[0] == GameView::SOUND_CLICK_CHICK || soundsPlayed()[0] == GameView::SOUND_CLICK_CHICK2);
    ASSERT_EQ(board()->splashLayer()->numChildren(), 1);
    auto splash = std::dynamic_pointer_cast<engine::MovieClip>(board()->splashLayer()->getChildAt(0));
    EXPECT_EQ(splash->linkage(), GameView::splashName(other));
    EXPECT_EQ(splash->x(), chick->x());
    EXPECT_EQ(splash->y(), chick->y());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(board()->isClicked()) << "a press on a chick starts the clock";
    // The splash plays once and goes.
    runtime->advanceFrames(splash->totalFrames() + 2);
    EXPECT_FALSE(splash->parent());
    // Pressed again, it turns back.
    press(flipped);
    EXPECT_EQ(chicks()[static_cast<size_t>(index)]->get<int>("color"), common);
    // n was counted before the first press, so this also shows that the two flips left the other
    // chicks alone.
    EXPECT_EQ(counts(), n);
    EXPECT_EQ(board()->currentScore(), 0);
}

TEST_F(GameThreeTest, AClearedGridScoresItsWorthWhateverThePresses) {
    firstGridWithWorth(1);
    tap(60, 760);  // the clock runs
    const int common = commoner();
    // Presses back and forth on a commoner chick first: six of them, then the one that clears.
    engine::MovieClipPtr chick;
    for (auto& c : chicks())
        if (c->get<int>("color") == common) chick = c;
    const int index = chick->get<int>("index");
    // The chick is fetched anew for each press, as the last one replaced it. The split goes from 3
    // and 1 to 2 and 2 and back, so none of the six clears the grid, and the even number leaves
    // the chick in the common colour again.
    for (int n = 0; n < 6; ++n) press(chicks()[static_cast<size_t>(index)]);
    EXPECT_EQ(board()->currentScore(), 0);
    runtime->advance(2000);
    const int before = clock();
    forget();
    flipAllTo(common);
    EXPECT_EQ(sent, (std::vector<std::string>{"send_new_count 30001 1 save", "send_new_count 30002 1 save",
                                              "send_new_count 30003 1 round", "send_new_count 30004 1 round",
                                              "game_score_change 1"}));
    EXPECT_EQ(board()->currentScore(), 1);
    // At once: the next grid, a second on the clock with its clip, no splash.
    EXPECT_EQ(model().level, 1);
    EXPECT_EQ(chicks().size(), GIVEN[1].size());
    EXPECT_EQ(board()->splashLayer()->numChildren(), 0);
    ASSERT_TRUE(board()->timeAddPlaying());
    // The frame runs one ahead of the seconds added: frame 2 for one second.
    EXPECT_EQ(board()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 2);
    EXPECT_EQ(soundsPlayed().back(), MiniGameView::SOUND_ADD_TIME);
    runtime->advance(40);
    EXPECT_NEAR(clock(), before + GameView::ADD_TIME - 40, 40);
    // The score counts on over the next grids: 30003 and 30004 carry it, 30001 and 30002 each worth.
    const int worth = board()->chickSameCount();
    forget();
    clearGrid();
    const std::string w = std::to_string(worth), s = std::to_string(1 + worth);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"send_new_count 30001 " + w + " save", "send_new_count 30002 " + w + " save",
                                        "send_new_count 30003 " + s + " round", "send_new_count 30004 " + s + " round",
                                        "game_score_change " + s}));
}

TEST_F(GameThreeTest, TurningAllToEitherColourClearsTheGrid) {
    // The first pass clears one grid to its commoner colour, the second clears the next to its
    // rarer one. The second may take more presses for the same reward: with two against four,
    // turning all to the rarer colour takes four presses and still scores 2.
    for (bool toRarer : {false, true}) {
        const int worth = board()->chickSameCount();
        const int score = board()->currentScore();
        const int level = model().level;
        flipAllTo(toRarer ? rarer() : commoner());
        EXPECT_EQ(board()->currentScore(), score + worth) << (toRarer ? "rarer" : "commoner");
        EXPECT_EQ(model().level, level + 1);
    }
}

TEST_F(GameThreeTest, AFirstPressThatClearsAlsoStartsTheClockAndItsSecondCounts) {
    firstGridWithWorth(1);
    ASSERT_FALSE(board()->isClicked());
    // At a worth of 1 this makes exactly one press, so the press that starts the clock is also the
    // one that clears.
    flipAllTo(commoner());
    EXPECT_TRUE(board()->isClicked());
    EXPECT_EQ(board()->currentScore(), 1);
    runtime->advance(1000);
    EXPECT_NEAR(clock(), 20000, 40) << "20 s and the second the clear added, less one";
}

TEST_F(GameThreeTest, AClickBesideTheChicksOnlyStartsTheClock) {
    const auto before = chicks();
    tap(60, 760);
    EXPECT_TRUE(board()->isClicked());
    EXPECT_TRUE(sent.empty());
    // This compares clips, not colours. A flip makes a new clip, so even a chick flipped twice and
    // back in its old colour would show here.
    EXPECT_EQ(chicks(), before);
}

TEST_F(GameThreeTest, AChickPressedWhilePoppingInIsReplacedAtFullSize) {
    firstGridWithWorth(2);  // two of each colour: one press never clears it
    auto chick = chicks()[0];
    // Makes sure the chick is still growing; at full size already, it would prove nothing about a
    // press during the pop-in.
    ASSERT_LT(chick->scaleX(), 0.5);
    press(chick);
    auto flipped = chicks()[0];
    EXPECT_EQ(flipped->get<int>("color"), chick->get<int>("targetColor"));
    EXPECT_EQ(model().level, 0);
    EXPECT_EQ(flipped->scaleX(), 1);
    runtime->advanceFrames(30);
    // Checked again after the pop-in would have ended, so a leftover animation of the old chick
    // that resized its successor would be noticed.
    EXPECT_EQ(flipped->scaleX(), 1);
}

TEST_F(GameThreeTest, TheSeventeenthClearLeadsToTheNinthGridAndSoDoesEveryNinthAfter) {
    for (int clear = 1; clear <= 17 + 9 + 9; ++clear) {
        clearGrid();
        if (clear == 17 || clear == 26 || clear == 35) {
            EXPECT_EQ(model().level, 8) << "clear " << clear;
        }
        if (clear == 16) {
            EXPECT_EQ(model().level, 16);
        }
    }
}

TEST_F(GameThreeTest, ASecondRoundBeginsAtTheFirstGrid) {
    // Two clears move the level off 0 first. The model is a single instance that outlives the
    // round, so without a reset the level of 2 would carry over into the next one.
    clearGrid();
    clearGrid();
    ASSERT_EQ(model().level, 2);
    game->dispose();
    game->start();
    EXPECT_EQ(model().level, 0);
    EXPECT_EQ(chicks().size(), GIVEN[0].size());
    EXPECT_EQ(board()->currentScore(), 0);
}

TEST_F(GameThreeTest, TheIdleLookShowsBeforeTheFirstPressAndPausesWithTheView) {
    // Counts the chicks on frame 2, the idle look; each comparison adds 0 or 1.
    auto looks = [&] {
        int n = 0;
        for (auto& c : chicks()) n += c->currentFrame() == 2;
        return n;
    };
    firstGridWithWorth(2);  // two of each colour: the one press below does not clear it
    EXPECT_EQ(looks(), 0);
    runtime->advance(1050);
    EXPECT_EQ(looks(), 1) << "one chick looks up each second";
    EXPECT_FALSE(board()->isClicked());
    // Paused, no chick takes the look.
    for (auto& c : chicks()) c->gotoAndStop(1);
    game->stop();
    runtime->advance(5000);
    EXPECT_EQ(looks(), 0);
    game->resume();
    runtime->advance(4100);
    EXPECT_GE(looks(), 1);
    // The look stays until the chick is flipped: its successor rests.
    for (auto& c : chicks())
        if (c->currentFrame() == 2) {
            const int index = c->get<int>("index");
            press(c);
            EXPECT_EQ(chicks()[static_cast<size_t>(index)]->currentFrame(), 1);
            // One press is enough and must stay the only one: it turns two and two into three and
            // one, and another could clear the grid.
            break;
        }
}

TEST_F(GameThreeTest, APausedBoardTakesNoFlips) {
    tap(60, 760);
    game->stop(false, false);
    const auto before = chicks();
    forget();
    for (auto& c : before) press(c);
    EXPECT_EQ(chicks(), before);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    game->resume();
    // The same spot that took nothing during the pause must work now, which shows that the pause
    // held the presses back and not a bad aim. If this press happens to clear the grid, the first
    // chick is still another clip and the check holds.
    press(before[0]);
    EXPECT_NE(chicks()[0], before[0]);
}

TEST_F(GameThreeTest, ATouchOnAChickIsOneFlipNotTwo) {
    ASSERT_TRUE(engine::Multitouch::touchPointMode()) << "GameThree switches touch points on";
    firstGridWithWorth(2);
    auto chick = chicks()[0];
    const int color = chick->get<int>("color");
    runtime->touchBegin(1, chick->x(), chick->y());
    runtime->touchEnd(1, chick->x(), chick->y());
    // If the touch and a click made from it both counted, the chick would be back in its first
    // colour and two sounds would have played.
    EXPECT_EQ(chicks()[0]->get<int>("color"), chick->get<int>("targetColor"));
    EXPECT_EQ(soundsPlayed().size(), 1u);
    // Two fingers at once on two chicks: two flips, one after the other.
    auto second = chicks()[1];
    // Chick 0 is turned back and the second chick is turned once, so the split goes 3 and 1, then
    // 2 and 2, then 3 and 1. No step makes the grid one colour, so chicks() still shows this grid
    // below.
    runtime->touchBegin(2, chicks()[0]->x(), chicks()[0]->y());
    runtime->touchBegin(3, second->x(), second->y());
    runtime->touchEnd(2, chicks()[0]->x(), chicks()[0]->y());
    runtime->touchEnd(3, second->x(), second->y());
    EXPECT_EQ(chicks()[0]->get<int>("color"), color);
    EXPECT_NE(chicks()[1], second);
    EXPECT_EQ(model().level, 0) << "a two-and-two grid needs more than three flips";
}

TEST_F(GameThreeTest, TheModelAndTheReaderAreOnePerRun) {
    ASSERT_EQ(&GameModel::getInstance(), &model());
    // Makes sure the reader's one instance exists, since it is a second one that must be refused.
    ConfigXml::getInstance();
    EXPECT_EQ(zorvik::testing::refusal([] { GameModel second; }), "instance has been already created!");
    EXPECT_EQ(zorvik::testing::refusal([] { ConfigXml second; }), "instance has been already created!");
}

TEST_F(GameThreeTest, TheGameListsRowMakesThisGame) {
    // The cast gives null both when nothing was made and when the name led to another game, so
    // either case fails.
    EXPECT_TRUE(std::dynamic_pointer_cast<GameThree>(zorvik::Define::make(GameThree::CLASS_NAME)));
}

}  // namespace
}  // namespace zorvik::game_3
