// The end screen on its own stage: count-up, stars, best score, openings, experience and level-up
// rewards, achievement slots, restart and the duel's result page.
#include <engine/MovieClip.h>

#include "Hub2Fixture.h"
#include "game/ui/EndUI.h"
#include "game/ui/end/ExpBar.h"
#include "sound/SoundManager.h"

namespace zorvik::testing {
namespace {

using engine::MovieClip;
using engine::MovieClipPtr;

constexpr int DUEL = 10009;

// Holds one end screen and the log of the events it sends. Experience, hearts, best scores and
// achievements must be set before open, because the screen stores scores and grants clocks while
// it is being built.
class EndScreen : public Hub2Fixture {
protected:
    std::shared_ptr<EndUI> open(int score, int type = 0) {
        // Cleared before the screen is made, so sounds played during its construction count in the
        // test. The listener is attached before the screen joins the stage, so no event from that
        // step is missed either.
        engine::sound::clearPlayed();
        end = std::make_shared<EndUI>(score, type);
        log = listen(*end, {"back", "restart", "shop"});
        runtime->stage().addChild(end);
        return end;
    }
    // Null when the path leads to something other than a movie clip.
    MovieClipPtr clip(const std::string& path) {
        return std::dynamic_pointer_cast<MovieClip>(engine::testing::Headless::find(*end, path));
    }
    // The value a digit row shows (frame d + 1 is the digit d).
    static std::string digits(const engine::DisplayObjectPtr& row) {
        std::string s;
        auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row);
        if (!c) return "(none)";
        for (auto& d : c->children()) {
            auto m = std::dynamic_pointer_cast<MovieClip>(d);
            // A child that is no movie clip reads as 0, so a wrong row still gives a string of the
            // right length.
            s += char('0' + (m ? m->currentFrame() - 1 : 0));
        }
        return s;
    }
    // addExp takes a difference, so the present total is subtracted: setExp(8) on a total of 3
    // adds 5.
    void setExp(int exp) { data().addExp(exp - model().userVo.exp); }
    void setHearts(int n) { data().writeCanPlayCount(n); }
    // Runs frames until `done` or the limit; true when done.
    template <class F>
    bool runUntil(F done, int frames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no time. It
        // runs once more for the return value, so a condition with side effects must bear the
        // extra call.
        for (int i = 0; i < frames && !done(); ++i) runtime->advanceFrames(1);
        return done();
    }
    // False when no pop-up is open, so an assertion on it also proves that one is there.
    bool tapPopUp(const std::string& button) {
        auto& p = end->popUp();
        return p && tap(*p.clip, button);
    }
    std::string popUpLinkage() { return end->popUp() ? end->popUp().clip->linkage() : ""; }

    std::shared_ptr<EndUI> end;
    std::unique_ptr<EventLog> log;
};

TEST_F(EndScreen, ScoreSevenCountsOverFiftyOneTicksThenOneStarHalfASecondLater) {
    open(7);
    EXPECT_EQ(digits(end->scoreRow()), "0");
    // The count adds a fiftieth of the score every 20 ms, here 0.14, so this is fifty ticks.
    advance(50 * 20);
    EXPECT_EQ(played("sound_count_end"), 0);  // 0.14 x 50 is still short of 7
    advance(20);
    EXPECT_EQ(played("sound_count_end"), 1);
    EXPECT_EQ(played("sound_end_count_time"), 7);
    EXPECT_EQ(digits(end->scoreRow()), "7");
    EXPECT_EQ(played("sound_count_down"), 1);  // the last redraw pops
    // 490 ms stays just short of the half-second wait and the next 20 ms cross it, which pins the
    // delay between the two.
    advance(490);
    EXPECT_EQ(played("sound_get_star"), 0);
    advance(20);
    EXPECT_EQ(played("sound_get_star"), 1);
    EXPECT_TRUE(clip("endBackMc.star1")->visible());
    EXPECT_FALSE(clip("endBackMc.star2")->visible());
    // The star's own sound comes after sound_get_star; that count staying at 1 shows that no
    // second star was started.
    ASSERT_TRUE(runUntil([&] { return played("sound_star_1") == 1; }));
    EXPECT_EQ(played("sound_get_star"), 1);
    // One point of ten: the bar runs from frame 0 to 10 and no level-up follows.
    ASSERT_TRUE(runUntil([&] { return !end->barRunning(); }));
    EXPECT_EQ(clip("endBackMc.mc_bar")->currentFrame(), 10);
    EXPECT_EQ(model().userVo.exp, 1);
    EXPECT_FALSE(end->popUp());
}

TEST_F(EndScreen, ScoreZeroPopsItsZeroAtOnceAndRunsNothing) {
    // An achievement of this round is in both places: the stored state says it is earned, and
    // unlockNewAch says it is new.
    model().unlockNewAch = {10002};  // earned this round
    data().writeAchState(10002);
    open(0);
    EXPECT_EQ(played("sound_count_down"), 1);
    EXPECT_EQ(played("sound_add_time"), 1);  // the new achievement swaps in at once
    EXPECT_TRUE(end->slots()[1].earned);
    EXPECT_EQ(end->slots()[1].clip->linkage(), EndUI::ICON_CLIP);
    // Three seconds would cover a full count of about one second and the half-second wait, so
    // silence here means neither was started.
    runtime->advance(3000);
    EXPECT_EQ(played("sound_get_star"), 0);
    EXPECT_EQ(played("sound_end_count_time"), 0);
    EXPECT_EQ(model().userVo.exp, 0);
    EXPECT_FALSE(end->barRunning());
}

TEST_F(EndScreen, BelowTheFirstThresholdTheHalfSecondCallSwapsTheBestScore) {
    open(3);
    EXPECT_EQ(stored().bestScore(0), 3);     // stored at build
    EXPECT_EQ(digits(end->bestRow()), "0");  // a game never scored shows 0 until the swap
    // 1020 ms for the longest count of 51 ticks, 520 to pass the half-second call and 500 for the
    // swap it starts.
    advance(51 * 20 + 520 + 500);
    EXPECT_EQ(played("sound_get_star"), 0);
    EXPECT_EQ(digits(end->bestRow()), "3");
    EXPECT_EQ(played("sound_star_1"), 0);
    EXPECT_FALSE(end->barRunning());
    EXPECT_EQ(model().userVo.exp, 0);
}

TEST_F(EndScreen, ABestNotBeatenStaysAndIsNotStored) {
    // Written before the screen opens, since the comparison with the old best happens while it is
    // built.
    data().writeScore(0, 30);
    open(7);
    advance(5000);
    EXPECT_EQ(stored().bestScore(0), 30);
    EXPECT_EQ(digits(end->bestRow()), "30");
}

TEST_F(EndScreen, ALevelUpGrantsClocksAtBuildAndHeartsAndPopUpsWhenTheBarHasWrapped) {
    setExp(8);  // 80 % of level 0
    setHearts(5);
    const int clocks = model().userVo.clockNum;
    // Three stars give three points: 8 + 3 = 11, one point into level 1, which takes 30.
    open(40);  // three stars
    EXPECT_EQ(end->stars(), 3);
    EXPECT_EQ(stored().clockNum, clocks + EndUI::LEVEL_UP_CLOCKS);  // at once
    EXPECT_EQ(stored().exp, 11);
    // The level and the bar still show the state before the round, though the stored experience is
    // already 11.
    EXPECT_EQ(clip("endBackMc.mc_level")->currentFrame(), 1);
    EXPECT_EQ(clip("endBackMc.mc_bar")->currentFrame(), 80);
    // Through the wrap to 3 % (1 of 30).
    std::vector<int> frames;
    // The frame is recorded before the pop-up is looked for, so the list holds every frame on the
    // way, including the 100 at which the bar wraps.
    ASSERT_TRUE(runUntil([&] {
        frames.push_back(clip("endBackMc.mc_bar")->currentFrame());
        return end->popUp().operator bool();
    }));
    EXPECT_NE(std::find(frames.begin(), frames.end(), 100), frames.end());
    EXPECT_EQ(clip("endBackMc.mc_bar")->currentFrame(), 3);
    EXPECT_EQ(clip("endBackMc.mc_level")->currentFrame(), 2);
    EXPECT_EQ(played("sound_new_rank"), 1);
    EXPECT_EQ(stored().canPlayCount, 10);  // five beyond the cap
    std::vector<std::string> chain;
    // Closing one pop-up must bring up the next or end the chain. A tap that fails ends the test,
    // so the loop cannot spin on a pop-up that stays.
    while (end->popUp()) {
        chain.push_back(popUpLinkage());
        if (chain.back() == EndUI::UPGRADE_POP) {
            auto chick = std::dynamic_pointer_cast<MovieClip>(end->popUp().clip->getChildByName("mc_chick"));
            ASSERT_NE(chick, nullptr);
            EXPECT_EQ(chick->currentFrame(), 1);
        }
        advance(500);  // grown in
        ASSERT_TRUE(tapPopUp("btn_close"));
    }
    EXPECT_EQ(chain, (std::vector<std::string>{EndUI::UPGRADE_POP, EndUI::HEART_POP, EndUI::CLOCK_POP}));
    EXPECT_EQ(end->popLayer()->numChildren(), 0);
}

TEST_F(EndScreen, LevelEightToNineRunsTheBarFullHidesItAndShowsTheTopLevelPopUp) {
    // Level 8 begins at 3499 - 1149 = 2350 and takes 1150 points, so the one star reaches 3500 and
    // level 9.
    setExp(3499);  // level 8, one point short
    open(5);       // one star
    EXPECT_EQ(clip("endBackMc.mc_bar")->currentFrame(), ExpBar::frameOf(1149, 1150));
    ASSERT_TRUE(runUntil([&] { return end->popUp().operator bool(); }));
    EXPECT_FALSE(clip("endBackMc.mc_bar")->visible());
    EXPECT_EQ(clip("endBackMc.mc_bar")->currentFrame(), 100);
    // The level clip shows level + 1, so level 9 is frame 10.
    EXPECT_EQ(clip("endBackMc.mc_level")->currentFrame(), 10);
    std::vector<std::string> chain;
    while (end->popUp()) {
        chain.push_back(popUpLinkage());
        advance(500);
        ASSERT_TRUE(tapPopUp("btn_close"));
    }
    EXPECT_EQ(chain, (std::vector<std::string>{EndUI::UPGRADE_POP, EndUI::UPGRADE_MAX_POP, EndUI::HEART_POP,
                                               EndUI::CLOCK_POP}));
}

TEST_F(EndScreen, AtTheTopLevelTheBarIsHiddenAndNothingRuns) {
    // Beyond the 3500 points at which the top level begins, so the five stars have no bar to run.
    setExp(3600);
    open(120);  // five stars, a game opened
    EXPECT_FALSE(clip("endBackMc.mc_bar")->visible());
    EXPECT_TRUE(end->gameOpened());
    advance(6000);
    EXPECT_EQ(played("sound_star_5"), 1);
    EXPECT_FALSE(end->popUp());
    EXPECT_EQ(end->animLayer()->numChildren(), 0);  // no game-opened animation without a bar run
    EXPECT_TRUE(clip("endBackMc.mc_gth")->visible());
}

TEST_F(EndScreen, AGameOpenedByTheRoundsStarsIsMarkedAndAnimatedAtTheEndOfTheBarRun) {
    open(40);  // three stars open game_2 (3 stars)
    // Missions are indexed from 0, so 1 is game_2.
    EXPECT_EQ(stored().missionState(1), 2);
    EXPECT_TRUE(end->gameOpened());
    EXPECT_TRUE(clip("endBackMc.mc_gth")->visible());
    // The first wait is for the animation to appear; without it the second would be met at once by
    // a layer that was still empty.
    ASSERT_TRUE(runUntil([&] { return end->animLayer()->numChildren() == 1; }));
    ASSERT_TRUE(runUntil([&] { return end->animLayer()->numChildren() == 0; }));  // removed at its last frame
}

TEST_F(EndScreen, NoNewGameMeansNoMark) {
    // One star is short of the three that game_2 needs.
    open(7);
    EXPECT_FALSE(end->gameOpened());
    EXPECT_FALSE(clip("endBackMc.mc_gth")->visible());
}

TEST_F(EndScreen, LeavingBeforeTheBarEndsKeepsTheClocksButNotTheHearts) {
    setExp(8);
    setHearts(5);
    const int clocks = model().userVo.clockNum;
    open(40);
    // 300 ms falls inside the one-second count, so neither the stars nor the bar have begun and
    // the hearts due at the wrap are still owed.
    advance(300);
    ASSERT_TRUE(tap(*end->back(), "btn_back"));
    EXPECT_EQ(log->types, std::vector<std::string>{"back"});
    EXPECT_EQ(end->numChildren(), 0);
    end->destroy();  // the screen flow destroys it again: nothing left to release
    // The sounds of the count and of the tap are dropped, so whatever is heard in the next ten
    // seconds could only come from something left running.
    engine::sound::clearPlayed();
    advance(10000);
    EXPECT_TRUE(sounds().empty());  // no timer, call or watcher of the screen runs on
    EXPECT_EQ(stored().clockNum, clocks + EndUI::LEVEL_UP_CLOCKS);
    EXPECT_EQ(stored().canPlayCount, 5);
}

TEST_F(EndScreen, RestartWithNoHeartsOffersTheShop) {
    // An empty stock sends the restart button to the offer instead of spending a heart. Declining
    // leaves the button usable; accepting sends "shop" and marks the restart as taken, which the
    // last tap checks.
    setHearts(0);
    open(7);
    ASSERT_TRUE(tap(*end->back(), "btn_restart"));
    EXPECT_EQ(popUpLinkage(), EndUI::NOT_ENOUGH_POP);
    advance(300);
    ASSERT_TRUE(tapPopUp("btn_no"));
    EXPECT_FALSE(end->popUp());
    ASSERT_TRUE(tap(*end->back(), "btn_restart"));  // offered again
    EXPECT_EQ(popUpLinkage(), EndUI::NOT_ENOUGH_POP);
    advance(300);
    ASSERT_TRUE(tapPopUp("btn_yes"));
    EXPECT_EQ(log->types, std::vector<std::string>{"shop"});
    EXPECT_TRUE(end->restartTaken());
    ASSERT_TRUE(tap(*end->back(), "btn_restart"));
    EXPECT_FALSE(end->popUp());  // a restart taken: the button does nothing
    EXPECT_EQ(stored().canPlayCount, 0);
}

TEST_F(EndScreen, RestartWithHeartsSpendsOneAndRestartsWhenTheHeartHasGone) {
    setHearts(3);
    open(7);
    ASSERT_TRUE(tap(*end->back(), "btn_restart"));
    // The heart is spent and stored at the tap, while the event waits for the animation. The count
    // is read again after the event to show that it is not charged twice.
    EXPECT_EQ(stored().canPlayCount, 2);
    EXPECT_TRUE(log->types.empty());
    ASSERT_TRUE(runUntil([&] { return !log->types.empty(); }));
    EXPECT_EQ(log->types, std::vector<std::string>{"restart"});
    EXPECT_EQ(end->numChildren(), 0);  // destroyed before it sent
    EXPECT_EQ(stored().canPlayCount, 2);
}

TEST_F(EndScreen, TheHeartsWidgetLeadsToTheShop) {
    open(7);
    ASSERT_TRUE(tap(end->hearts()));
    EXPECT_EQ(log->types, std::vector<std::string>{"shop"});
}

TEST_F(EndScreen, EarnedSlotsShowTheirIconsAndATapShowsTheTipAboveTheSlot) {
    data().writeAchState(10001);  // earned before this round
    data().writeAchState(10003);  // earned in this round
    // Only this list tells the two stored achievements apart: 10001 shows its icon from the start,
    // 10003 waits for its swap.
    model().unlockNewAch = {10003};
    open(7);
    ASSERT_EQ(end->slots().size(), 4u);
    EXPECT_TRUE(end->slots()[0].earned);
    EXPECT_FALSE(end->slots()[2].earned);  // shows as new after the stars
    // Slots follow the achievement ids, so slot 0 is 10001 and slot 3 is 10004.
    EXPECT_EQ(end->slots()[0].clip->currentLabel(), "ach_10001");
    EXPECT_EQ(end->slots()[3].clip->x(), 1125);
    ASSERT_TRUE(tap(end->slots()[3].clip));
    ASSERT_EQ(end->tipLayer()->numChildren(), 1);
    auto tip = std::dynamic_pointer_cast<MovieClip>(end->tipLayer()->getChildAt(0));
    EXPECT_EQ(tip->x(), 1125);
    EXPECT_EQ(tip->y(), 521 - 21);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(tip->getChildByName("mc_ach_name"))->currentLabel(), "ach_10004");
    advance(600);
    EXPECT_DOUBLE_EQ(tip->alpha(), 1);
    runtime->click(640, 150);  // a press on the back clip fades it
    advance(300);
    EXPECT_DOUBLE_EQ(tip->alpha(), 0);
    // The count and the stars go on while the tip is shown and faded, and the new achievement
    // swaps in after them.
    ASSERT_TRUE(runUntil([&] { return played("sound_add_time") == 1; }));
    EXPECT_TRUE(end->slots()[2].earned);
    EXPECT_EQ(end->slots()[2].clip->currentLabel(), "ach_10003");
}

TEST_F(EndScreen, TheDuelsResultPage) {
    model().currentGameCode = DUEL;
    // Each entry is the result, the frame of the result clip and how often the star sound plays:
    // results 1 and 2 sound once, 0 shows frame 3 in silence.
    for (auto [result, frame, sound] : {std::tuple{1, 1, 1}, std::tuple{2, 2, 1}, std::tuple{0, 3, 0}}) {
        SCOPED_TRACE(result);
        model().gameScore = result;
        setHearts(1);
        // open makes a new log and clears the sounds, so each pass counts from nothing.
        open(result, 1);
        EXPECT_EQ(clip("endUIMC.result_mc")->currentFrame(), frame);
        EXPECT_EQ(played("sound_star_5"), sound);
        EXPECT_EQ(end->hearts(), nullptr);
        ASSERT_TRUE(tap(*end->back(), "btn_restart"));
        EXPECT_EQ(log->types, std::vector<std::string>{"restart"});  // at once, no heart
        EXPECT_EQ(stored().canPlayCount, 1);
        // Takes this page off the stage, so the next pass has its own page alone there.
        end->removeFromParent();
    }
}

}  // namespace
}  // namespace zorvik::testing
