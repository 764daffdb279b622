// game_1's rules: presses by lives and shell, pops and their counts, cleared layouts, the idle hop,
// and the faults decided for it (shells that go with their chick, records that play never changes).
#include "../pattern/MiniGameFixture.h"

#include <engine/Input.h>
#include <engine/MovieClip.h>

#include "game/define/Define.h"
#include "game/miniGame/game_1/GameOne.h"
#include "game/miniGame/game_1/define/Define.h"
#include "game/miniGame/game_1/model/GameModel.h"
#include "game/miniGame/game_1/model/xml/ConfigXml.h"
#include "game/miniGame/game_1/view/GameView.h"

#include <functional>

namespace zorvik::game_1 {
namespace {

using zorvik::testing::MiniGameTest;

// Plays the real view through simulated presses and reads back what was sent, which sounds played,
// the clock and the chick clips. Each chick clip carries its own state as the properties life,
// item, score and itemMc, where itemMc is the shell. The helpers ask the layer afresh on each
// call, because a pop removes a clip and a cleared layout brings new ones. reach() plays forward
// to a layout holding the wanted chick, so a test that uses it may start with pops and score
// already made and has to compare with values read just before its own press.
class GameOneTest : public MiniGameTest<GameOne, GameView> {
protected:
    std::vector<engine::MovieClipPtr> chicks() { return clipsOf(*board()->chickLayer()); }
    // The chick's own x and y serve as stage coordinates, which holds only while its layer is
    // neither moved nor scaled.
    void press(const engine::MovieClipPtr& chick) {
        runtime->press(chick->x(), chick->y());
        runtime->release(chick->x(), chick->y());
    }
    // Pops every chick of the board, each with as many presses as it has lives.
    void clearBoard() {
        // The list is a snapshot, so chicks of the next layout, which appear as soon as the last
        // one pops, are not pressed: one call clears exactly one layout. The lives are read once
        // per chick, before the presses lower them.
        for (auto& c : chicks())
            for (int n = c->get<int>("life"); n > 0; --n) press(c);
    }
    // Returns the first match in layer order, or null; an empty item asks for a chick without a
    // shell.
    engine::MovieClipPtr find(int life, const std::string& item) {
        for (auto& c : chicks())
            if (c->get<int>("life") == life && c->get<std::string>("item") == item) return c;
        return nullptr;
    }
    // Clears layouts until one shows a chick of `life` lives in `item`.
    engine::MovieClipPtr reach(int life, const std::string& item) {
        // The current layout is looked at before anything is popped. After 25 layouts without a
        // match the result is null, so callers assert on it before use.
        for (int guard = 0; guard < 25; ++guard) {
            if (auto c = find(life, item)) return c;
            clearBoard();
        }
        return nullptr;
    }
    // Shells on the view (they stand on the view itself, above the chick layer).
    int shellsOnBoard() {
        // Only direct children of the view are looked at, and the cast passes over those that are
        // not movie clips.
        int n = 0;
        for (auto& c : board()->children())
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
                clip && (clip->linkage() == game_1::Define::ITEM_1 || clip->linkage() == game_1::Define::ITEM_2))
                ++n;
        return n;
    }
};

TEST_F(GameOneTest, TheBoardShowsTheFirstLayoutAndTheClockWaits) {
    const auto& first = ConfigXml::getInstance().getInfo(0);
    // An assertion that ends the test, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(chicks().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(chicks()[i]->x(), first[i].x);
        EXPECT_EQ(chicks()[i]->y(), first[i].y);
        EXPECT_EQ(chicks()[i]->currentFrame(), 1);
    }
    EXPECT_EQ(GameModel::getInstance().level, 0);
    // The count is fixed here apart from the record, so a changed first layout fails even when
    // board and record agree.
    EXPECT_EQ(board()->chickNum(), 4);
    runtime->advance(1000);
    EXPECT_FALSE(board()->isClicked());
    EXPECT_EQ(clock(), 20000);
    EXPECT_EQ(chicks()[0]->scaleX(), 1) << "the pop-in ends at full size";
}

// An empty item means no shell; life is also the number of presses that pop the chick.
struct PressCase {
    int life;
    std::string item;
};

class PressSequence : public GameOneTest, public ::testing::WithParamInterface<PressCase> {};

// Each press of a chick, in order: what it sends and plays, and the shell's frame after it.
TEST_P(PressSequence, EachPressSendsPlaysAndBreaksAsTheRulesSay) {
    const auto [life, item] = GetParam();
    auto chick = reach(life, item);
    ASSERT_TRUE(chick) << "no layout holds a chick of " << life << " lives in \"" << item << "\"";
    auto shell = chick->get<engine::MovieClipPtr>("itemMc");
    EXPECT_EQ(!item.empty(), shell != nullptr);
    if (shell) {
        // The shell's frame follows the lives: three lives start on frame 3, and the first press
        // leaves it on frame 2.
        EXPECT_EQ(shell->currentFrame(), life);
        // The shell lies above the chick, so it must let the mouse through for a press to reach
        // the chick.
        EXPECT_FALSE(shell->mouseEnabled());
        EXPECT_EQ(shell->y(), chick->y() - (item == "item_1" ? 0 : GameView::WHOLE_SHELL_RISE));
        EXPECT_EQ(shell->x(), chick->x());
    }
    runtime->advanceFrames(60);
    // left is what remains after the press: a chick of 3 lives goes through 2, 1 and 0.
    for (int left = life - 1; left >= 0; --left) {
        forget();
        // Read before the press, since reach() may have popped other chicks on the way and the
        // expected events build on these totals.
        const int pops = board()->clickChickNum();
        const int score = board()->currentScore();
        press(chick);
        std::vector<std::string> events, sounds;
        // For 3 lives in item_2, the press leaving 2 sends 10004 with the breaking sound, the
        // press leaving 1 only plays that sound, and the press leaving 0 sends the four events
        // below with the chick's own sound.
        if (left == 0) {
            sounds = {GameView::SOUND_CLICK_CHICK};
            events = {"send_new_count 10001 1 save", "send_new_count 10002 1 save",
                      "send_new_count 10003 " + std::to_string(pops + 1) + " round",
                      "game_score_change " + std::to_string(score + chick->get<int>("score"))};
        } else {
            if (left >= 2) events = {"send_new_count 10004 1 save"};
            if (shell) sounds = {GameView::SOUND_EGG_BROKEN};
        }
        EXPECT_EQ(sent, events) << "press leaving " << left;
        EXPECT_EQ(soundsPlayed(), sounds) << "press leaving " << left;
        // Right after the press that leaves one life the shell is still there, because its last
        // break has yet to play.
        if (left > 0 && shell) {
            EXPECT_EQ(shell->currentFrame(), left);
            EXPECT_TRUE(shell->parent()) << "press leaving " << left;
        }
        if (left == 0) {
            // No parent means off the board; the pointer held here keeps the clip alive, which is
            // why its score could still be read above.
            EXPECT_FALSE(chick->parent());
            EXPECT_FALSE(shell && shell->parent()) << "the shell goes with its chick";
        }
        // Time for the break to play out. With one life left the shell then removes itself, while
        // with two or more it stays for the next press.
        runtime->advanceFrames(60);
        if (left == 1 && shell) {
            EXPECT_FALSE(shell->parent()) << "the last layer's break ended: the shell is gone";
        }
        if (left >= 2 && shell) {
            EXPECT_TRUE(shell->parent());
        }
    }
    EXPECT_TRUE(board()->isClicked());
}

INSTANTIATE_TEST_SUITE_P(ByLivesAndShell, PressSequence,
                         ::testing::Values(PressCase{1, ""}, PressCase{2, "item_1"}, PressCase{3, "item_2"},
                                           PressCase{4, "item_2"}, PressCase{5, "item_2"}),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                             // Gives names such as 1livesNoShell and 2livesitem_1, made only of
                             // the letters, digits and underscores that GoogleTest accepts.
                             return std::to_string(info.param.life) + "lives" +
                                    (info.param.item.empty() ? std::string("NoShell") : info.param.item);
                         });

TEST_F(GameOneTest, AQuickSecondPressLeavesNoShellOnTheBoard) {
    for (auto [life, item] : {PressCase{2, "item_1"}, PressCase{3, "item_2"}}) {
        auto chick = reach(life, item);
        ASSERT_TRUE(chick);
        // Counted with this chick's shell still on, hence the one less expected below; the other
        // shells must stay.
        const int shells = shellsOnBoard();
        // Every press before any break has played a frame.
        for (int n = 0; n < life; ++n) press(chick);
        EXPECT_FALSE(chick->parent());
        EXPECT_EQ(shellsOnBoard(), shells - 1) << life << " " << item;
        // Long enough for a break begun by the quick presses to end, which must neither bring a
        // shell back nor take another away.
        runtime->advanceFrames(120);
        EXPECT_EQ(shellsOnBoard(), shells - 1) << life << " " << item;
    }
}

TEST_F(GameOneTest, APressOnTheEggRoundAChickIsThePressOfTheChick) {
    // Three lives let both clicks land on a living chick, going from 3 to 2 and then to 1.
    auto chick = reach(3, "item_2");
    ASSERT_TRUE(chick);
    runtime->advanceFrames(30);  // popped in
    // The top of the egg, above the chick itself, and its side.
    runtime->click(chick->x(), chick->y() - 74);
    EXPECT_EQ(chick->get<int>("life"), 2);
    runtime->click(chick->x() + 56, chick->y() + 10);
    EXPECT_EQ(chick->get<int>("life"), 1);
}

TEST_F(GameOneTest, TheFirstPressOnAChickScoresAndStartsTheClock) {
    auto chick = chicks()[0];
    press(chick);
    EXPECT_TRUE(board()->isClicked());
    // The first chick has a single life and is worth one point, so one press is enough to score.
    EXPECT_EQ(board()->currentScore(), 1);
    runtime->advance(1000);
    EXPECT_NEAR(clock(), 19000, 40);
}

TEST_F(GameOneTest, AClickOnTheBoardBesideTheChicksOnlyStartsTheClock) {
    tap(100, 700);
    EXPECT_TRUE(board()->isClicked());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(chicks().size(), 4u);
    EXPECT_EQ(board()->currentScore(), 0);
}

TEST_F(GameOneTest, ClearingALayoutAddsASecondAndShowsTheNextAtOnce) {
    // This press starts the clock, so two seconds are spent and the added one can be told from a
    // full clock.
    press(chicks()[0]);
    runtime->advance(2000);
    const int before = clock();
    forget();
    clearBoard();
    // At once: the next layout, the time-added clip for one second, its sound.
    EXPECT_EQ(GameModel::getInstance().level, 1);
    EXPECT_EQ(chicks().size(), ConfigXml::getInstance().getInfo(1).size());
    EXPECT_EQ(board()->chickNum(), 6);
    // No frame has run since the layout changed, so the new chicks are still below full size.
    for (auto& c : chicks()) EXPECT_LT(c->scaleX(), 1) << "new chicks pop in";
    ASSERT_TRUE(board()->timeAddPlaying());
    // Frame 2 of the number shows one second added.
    EXPECT_EQ(board()->timeAddClip()->child<engine::MovieClip>("mc_num")->currentFrame(), 2);
    EXPECT_EQ(soundsPlayed().back(), MiniGameView::SOUND_ADD_TIME);
    runtime->advance(40);
    // With about 18000 left before, one second added and 40 ms run, the clock should read near
    // 18960.
    EXPECT_NEAR(clock(), before + GameView::ADD_TIME - 40, 40);
}

TEST_F(GameOneTest, PastTheLastLayoutTheBoardKeepsToLayoutNineteen) {
    const int last = ConfigXml::getInstance().getTotalMission() - 1;
    // Only the model moves: the board still shows the first layout, and clearing it makes the view
    // work out the layout that follows the last.
    GameModel::getInstance().level = last;
    clearBoard();
    // The minimum covers a configuration with fewer layouts than the repeated one, where the last
    // layout itself repeats.
    EXPECT_EQ(GameModel::getInstance().level, std::min(last, ConfigXml::REPEAT_LAYOUT));
    EXPECT_EQ(chicks().size(), ConfigXml::getInstance().getInfo(GameModel::getInstance().level).size());
    clearBoard();
    EXPECT_EQ(GameModel::getInstance().level, std::min(last, ConfigXml::REPEAT_LAYOUT));
    EXPECT_FALSE(chicks().empty());
}

TEST_F(GameOneTest, TheHundredAndFiftiethPopOfARoundSendsTheRoundCount) {
    // One chick at a time, taken afresh from the layer, so the loop stops at exactly 150 pops;
    // clearing whole layouts could run past it.
    while (board()->clickChickNum() < 150) {
        auto c = chicks().front();
        for (int n = c->get<int>("life"); n > 0; --n) press(c);
    }
    auto rounds = sentOf("send_new_count 10003");
    ASSERT_EQ(rounds.size(), 150u);
    EXPECT_EQ(rounds.back(), "send_new_count 10003 150 round");
    EXPECT_EQ(sentOf("send_new_count 10001 1 save").size(), 150u);
    EXPECT_EQ(sentOf("send_new_count 10002 1 save").size(), 150u);
    // Pops in this view only: a replay counts from 1 again.
    game->dispose();
    game->start();
    forget();
    press(chicks()[0]);
    EXPECT_EQ(sentOf("send_new_count 10003"), std::vector<std::string>{"send_new_count 10003 1 round"});
}

TEST_F(GameOneTest, PlayNeverChangesTheSharedLayoutRecords) {
    auto chick = reach(2, "item_1");
    ASSERT_TRUE(chick);
    // Kept before clearing, which moves the level on.
    const int level = GameModel::getInstance().level;
    clearBoard();
    // If a press lowered the life in the shared record instead of the clip's copy, cleared chicks
    // would be left here with 0.
    for (const auto& c : ConfigXml::getInstance().getInfo(level)) EXPECT_GE(c.life, 1);
    EXPECT_GT(
        std::count_if(ConfigXml::getInstance().getInfo(level).begin(), ConfigXml::getInstance().getInfo(level).end(),
                      [](const ChickInfo& c) { return c.life == 2; }),
        0);
    // A replay reaches the same layout with its shells and lives whole.
    game->dispose();
    game->start();
    auto again = reach(2, "item_1");
    ASSERT_TRUE(again);
    // The search stops at the same level only if the layouts before it still read as they did in
    // the first round.
    EXPECT_EQ(GameModel::getInstance().level, level);
    EXPECT_TRUE(again->get<engine::MovieClipPtr>("itemMc"));
}

TEST_F(GameOneTest, ATouchOnAChickIsOnePressNotTwo) {
    ASSERT_TRUE(engine::Multitouch::touchPointMode()) << "GameOne switches touch points on";
    // Two lives tell the cases apart: a touch counted twice would take the chick from 2 to 0 and
    // pop it at once.
    auto chick = reach(2, "item_1");
    ASSERT_TRUE(chick);
    runtime->touchBegin(1, chick->x(), chick->y());
    runtime->touchEnd(1, chick->x(), chick->y());
    EXPECT_EQ(chick->get<int>("life"), 1);
    EXPECT_TRUE(chick->parent());
    runtime->touchBegin(2, chick->x(), chick->y());
    runtime->touchEnd(2, chick->x(), chick->y());
    EXPECT_FALSE(chick->parent());
}

TEST_F(GameOneTest, IdleChicksHopAndTheIdleTimerPausesWithTheView) {
    int hops = 0;
    // Last frame seen for each clip; a clip not met before reads as 0, so its first arrival at
    // frame 2 counts.
    std::map<const engine::DisplayObject*, int> frameOf;
    auto watch = runtime->runtime().onFrame([&] {
        for (auto& c : chicks()) {
            // Counts the change to frame 2, not the time spent on it, so a hop seen over several
            // callbacks adds one.
            if (c->currentFrame() == 2 && frameOf[c.get()] != 2) ++hops;
            frameOf[c.get()] = c->currentFrame();
        }
    });
    // Nothing is pressed, so the round's clock never starts and cannot end the round during these
    // long waits.
    runtime->advance(12000);
    EXPECT_GT(hops, 0);
    game->stop();
    const int paused = hops;
    runtime->advance(8000);
    EXPECT_EQ(hops, paused) << "no hop while paused";
    // A hop under way when the pause came ran to its end, back at rest.
    for (auto& c : chicks()) EXPECT_EQ(c->currentFrame(), 1);
    game->resume();
    runtime->advance(12000);
    EXPECT_GT(hops, paused);
    // The callback refers to variables of this test, so it is cut off before they go out of scope.
    watch.disconnect();
}

TEST_F(GameOneTest, TheGameListsRowMakesThisGame) {
    // Goes through the class table by name; a missing row or one making another type fails the
    // cast below.
    auto made = zorvik::Define::make(GameOne::CLASS_NAME);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameOne>(made));
}

}  // namespace
}  // namespace zorvik::game_1
