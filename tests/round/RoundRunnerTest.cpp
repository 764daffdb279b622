// The round runner with a real (scripted) mini-game: round start, the first play's help, star
// meters, achievements and their pop-ups, time-ups, the duel's endings, the pause-menu replay and
// what a disposed round leaves behind.
#include "../support/Drawn.h"
#include "RoundFixture.h"

#include "game/model/xml/GameXml.h"

#include <cmath>
#include <tuple>

namespace zorvik::testing {
namespace {

// Plays whole rounds on the scripted test mini-game and checks what the runner shows and stores. A
// test usually settles the booted game, sets up the save or configureView, and calls enterRound;
// configureView has to be set before that call to reach the round's first view. It then drives the
// round by presses, direct scores or the advancing clock, and reads the result from the runner,
// the model and the stage layers. The helpers read a star meter through its children and its
// hasPlay property, since these together tell an earned star from a filling one.
class RoundRunnerTest : public RoundFixture {
protected:
    // The fill is the mask's horizontal scale, from 0 for an empty meter to 1 for a full one. The
    // frame is the star's own, 1 while filling and 2 once earned.
    struct Meter {
        double fill;
        int frame;
    };
    Meter meter(int i) {
        auto m = runner().starMeters().at(static_cast<size_t>(i));
        auto star = m->child<engine::MovieClip>("mc_star");
        auto mask = m->getChildByName("mc_mask");
        return {mask->scaleX(), star->currentFrame()};
    }
    // An earned star must have dropped its mask as well as moved to frame 2, because a mask left
    // on would still clip the burst. hasPlay records that the effect has been played, which keeps
    // it from repeating at higher scores.
    bool earned(int i) {
        auto m = runner().starMeters().at(static_cast<size_t>(i));
        auto star = m->child<engine::MovieClip>("mc_star");
        auto mask = m->getChildByName("mc_mask");
        return star->currentFrame() == 2 && !star->mask() && !mask->visible() && m->get<bool>("hasPlay");
    }
    // The opposite state on every point: frame 1, the mask attached and visible, hasPlay false.
    // The fill is a quotient of scores, so it is compared within 1e-9 and not for equality.
    bool partial(int i, double fill) {
        auto m = runner().starMeters().at(static_cast<size_t>(i));
        auto star = m->child<engine::MovieClip>("mc_star");
        auto mask = m->getChildByName("mc_mask");
        return star->currentFrame() == 1 && star->mask() == mask && mask->visible() &&
               std::abs(mask->scaleX() - fill) < 1e-9 && !m->get<bool>("hasPlay");
    }
    // Counts the star sounds since the sound record was last cleared, so a test that expects
    // absolute numbers calls clearPlayed after entering the round.
    int stars() { return plays(GameModule::SOUND_GET_STAR); }
};

TEST_F(RoundRunnerTest, ARoundStartsWithItsMusicAFreshViewAndFiveEmptyMeters) {
    settle();
    enterRound();
    EXPECT_EQ(step(), "game");
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_MISSION_1);
    EXPECT_EQ(runner().module, game);
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(runner().count(), 5);
    EXPECT_EQ(runner().countDownValue(), 3);
    ASSERT_EQ(runner().starMeters().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto m = runner().starMeters()[static_cast<size_t>(i)];
        EXPECT_EQ(m->parent(), game.get());
        // The meters stand in a row 42 apart: x is 54, 96, 138, 180 and 222.
        EXPECT_DOUBLE_EQ(m->x(), 54 + 42 * i);
        EXPECT_DOUBLE_EQ(m->y(), 127);
        EXPECT_TRUE(partial(i, 0)) << i;
    }
    // The meters lie above the view.
    EXPECT_GT(game->getChildIndex(runner().starMeters()[0].get()), game->getChildIndex(view().get()));
    EXPECT_TRUE(uiLayer().children().empty());
    runtime->savePng("round_start");
}

TEST_F(RoundRunnerTest, FirstPlayOpensHelpOverASilentlyPausedRoundAfterSavingThePlayedFlag) {
    settle();
    // Starts at -1 so that a pause that never came is told apart from one that found the flag
    // still 0.
    int flagAtPause = -1;
    // The hook runs inside the view's stop, the one moment at which the order of saving and
    // pausing can be seen. It reads the stored record; the copy in the model is checked separately
    // below.
    configureView = [&](TestGameView& v) { v.onStop = [&] { flagAtPause = data().storedRecord()->isPlayed(0); }; };
    enterRound(GAME_1, /*played=*/false);
    EXPECT_EQ(flagAtPause, 1);  // saved before the pause and the overlay
    EXPECT_EQ(model().userVo.isPlayed(0), 1);
    EXPECT_TRUE(game->model()->isStop);
    EXPECT_EQ(topName(), "help");
    EXPECT_EQ(uiLayer().numChildren(), 1);  // silent: no pause menu
    pressBoard();  // the overlay covers the board: the tap closes it and never reaches the view
    EXPECT_FALSE(view()->clicked());
    EXPECT_TRUE(uiLayer().children().empty());
    EXPECT_FALSE(game->model()->isStop);
    pressBoard();
    EXPECT_TRUE(view()->clicked());

    // A later play of the same game opens no help.
    enterRound(GAME_1, /*played=*/false);
    // Passing false only keeps enterRound from writing the flag itself. The flag saved by the
    // first round still stands, and that is what keeps the help closed.
    EXPECT_TRUE(uiLayer().children().empty());
    EXPECT_FALSE(game->model()->isStop);
}

TEST_F(RoundRunnerTest, StarMetersFollowTheScoreThroughGameOnesThresholds) {
    // The scores below are worked out from these thresholds, so a change in the game data fails
    // here first and not in a puzzling fill further down.
    ASSERT_EQ(GameXml::getInstance().getGameInfo(GAME_1)->scoreArr, (std::vector<int>{5, 20, 40, 70, 120}));
    settle();
    enterRound();
    engine::sound::clearPlayed();
    // Below the first threshold the fill is the plain share of it: 3 / 5 = 0.6.
    view()->setScore(3);
    EXPECT_TRUE(partial(0, 0.6));
    EXPECT_EQ(stars(), 0);

    // A score equal to a threshold earns that star. The next meter starts from there, so its fill
    // is (5 - 5) / (20 - 5) = 0.
    view()->setScore(5);
    EXPECT_TRUE(earned(0));
    EXPECT_DOUBLE_EQ(meter(0).fill, 1);
    EXPECT_TRUE(partial(1, 0));
    EXPECT_EQ(stars(), 1);

    // The third meter runs from 20 to 40, so 30 fills (30 - 20) / (40 - 20) = 0.5. The second star
    // is earned on the way and adds one sound; the first has played already and stays silent.
    view()->setScore(30);
    EXPECT_TRUE(partial(2, 0.5));
    EXPECT_TRUE(earned(1));
    EXPECT_TRUE(earned(0));
    EXPECT_EQ(stars(), 2);

    view()->setScore(120);  // exactly t4
    EXPECT_TRUE(earned(4));
    // The jump from 30 to 120 passes 40 and 70 as well, yet only one sound is added, that of the
    // last star.
    EXPECT_TRUE(partial(2, 0.5));  // meters the line does not name keep what they show
    EXPECT_EQ(stars(), 3);
    view()->setScore(500);
    EXPECT_EQ(stars(), 3);
    // A score below zero changes nothing on a star already earned.
    view()->setScore(-1);
    EXPECT_TRUE(earned(4));

    // Falling back to a partial fill and filling again plays the effect again.
    view()->setScore(3);
    // The partial fill also sets hasPlay back to false, which is what lets the next 5 play the
    // effect and its sound a second time.
    EXPECT_TRUE(partial(0, 0.6));
    view()->setScore(5);
    EXPECT_TRUE(earned(0));
    EXPECT_EQ(stars(), 4);
    runtime->savePng("round_stars");
}

TEST_F(RoundRunnerTest, TheEarnedStarsBurstPlaysOnceAndStopsOnItsLastFrame) {
    settle();
    enterRound();
    view()->setScore(5);
    auto burst = runner().starMeters()[0]->child<engine::MovieClip>("mc_star.mc_anim");
    ASSERT_TRUE(burst);
    EXPECT_GT(burst->totalFrames(), 1);
    // 20 ms a frame is more than the 1000 / 60 ms a frame lasts, and the extra 500 ms leave time
    // for a looping burst to start over and be caught still playing.
    advance(static_cast<int64_t>(burst->totalFrames() * 20 + 500));
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->currentFrame(), burst->totalFrames());
}

TEST_F(RoundRunnerTest, TwoAchievementsFromOnePressShowTwoPopUpsThatEachEndByThemselves) {
    settle();
    // The totals are set just short of their goals: one press takes 10001 from 599 to 600, while
    // 10002 needs two to go from 1998 to 2000.
    data().addAchCount(10001, 599);
    data().addAchCount(10002, 1998);
    configureView = [](TestGameView& v) {
        v.achOnPress = [](int score) {
            std::vector<AchCount> out = {{10001, 1, true}, {10002, 1, true}};
            // Sent on the first press only, so the later presses can announce nothing but the two
            // counted achievements.
            if (score == 1) out.push_back({10003, 150, false});  // a figure reached in the round
            return out;
        };
    };
    enterRound();
    engine::sound::clearPlayed();
    pressBoard();  // 10001 reaches 600, 10003 is tested at 150
    ASSERT_EQ(topLayer().numChildren(), 2);
    // 10002 stands at 1999 after this press and must be missing from both lists.
    EXPECT_EQ(model().unlockNewAch, (std::vector<int>{10001, 10003}));
    EXPECT_EQ(*model().userVo.getAchUnclickedArr, (std::vector<int>{10001, 10003}));
    EXPECT_EQ(model().getAchState(10001), 1);
    EXPECT_EQ(model().getAchState(10003), 1);
    EXPECT_EQ(model().userVo.achCount(10003), 0);  // a figure sent unsaved is never added to the totals
    EXPECT_EQ(plays(GameModule::SOUND_GET_ACH_POP), 2);
    std::vector<std::string> names;
    for (auto& pop : topLayer().children()) {
        auto clip = std::dynamic_pointer_cast<engine::MovieClip>(pop);
        EXPECT_DOUBLE_EQ(clip->x(), 640);
        EXPECT_DOUBLE_EQ(clip->y(), 0);
        names.push_back(clip->child<engine::MovieClip>("mc_anim.mc_ach_name")->currentFrameLabel());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ach_10001", "ach_10003"}));
    auto first = std::dynamic_pointer_cast<engine::MovieClip>(topLayer().getChildAt(0));
    const int frames = first->totalFrames();

    // Half a pop-up's length in ms: 120 frames would give 120 * 1000 / 60 / 2 = 1000. The third
    // pop-up then overlaps the first two, which shows that each keeps its own time.
    advance(frames * 1000 / 60 / 2);
    pressBoard();  // 10002 reaches 2000 halfway through the first two
    ASSERT_EQ(topLayer().numChildren(), 3);
    auto third = std::dynamic_pointer_cast<engine::MovieClip>(topLayer().getChildAt(2));
    EXPECT_EQ(third->child<engine::MovieClip>("mc_anim.mc_ach_name")->currentFrameLabel(), "ach_10002");
    advance(frames * 1000 / 60 / 2 + 100);
    ASSERT_EQ(topLayer().numChildren(), 1);  // the first two are gone, each at its own end
    EXPECT_EQ(topLayer().getChildAt(0), third);
    // The third has already run for about half its length, so one full length more is sure to end
    // it.
    advance(frames * 1000 / 60);
    EXPECT_EQ(topLayer().numChildren(), 0);
    EXPECT_EQ(runner().achPopsShowing(), 0);

    // Earned achievements are not tested again; their totals still grow.
    pressBoard();
    EXPECT_EQ(topLayer().numChildren(), 0);
    // Three presses on top of 599 give 602.
    EXPECT_EQ(model().userVo.achCount(10001), 602);
    EXPECT_EQ(model().unlockNewAch, (std::vector<int>{10001, 10003, 10002}));
}

TEST_F(RoundRunnerTest, AnAchievementWithoutARecordInTheSaveIsNotAnnounced) {
    settle();
    // A reference to the model's own list, so the erasure below takes the record out of the
    // running game. The figure of 150 earns 10003 in the other tests, which leaves the absent
    // record as the only reason for silence here.
    auto& list = *model().userVo.achStateArr;
    std::erase_if(list, [](const AchState& a) { return a.code == 10003; });
    configureView = [](TestGameView& v) {
        v.achOnPress = [](int) { return std::vector<AchCount>{{10003, 150, false}}; };
    };
    enterRound();
    pressBoard();
    EXPECT_EQ(topLayer().numChildren(), 0);
    EXPECT_TRUE(model().unlockNewAch.empty());
    EXPECT_TRUE(model().userVo.getAchUnclickedArr->empty());
}

TEST_F(RoundRunnerTest, AnAchievementIsListedAsNewOnlyUntilTheNextRoundStarts) {
    settle();
    configureView = [](TestGameView& v) {
        v.achOnPress = [](int) { return std::vector<AchCount>{{10003, 150, false}}; };
    };
    enterRound();
    pressBoard();
    EXPECT_EQ(model().unlockNewAch, (std::vector<int>{10003}));
    advance(500);
    // The picture shows the pop-up with the achievement's name, on the stage over the round.
    ASSERT_EQ(topLayer().numChildren(), 1);
    auto pop = std::dynamic_pointer_cast<engine::MovieClip>(topLayer().getChildAt(0));
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->child<engine::MovieClip>("mc_anim.mc_ach_name")->currentFrameLabel(), "ach_10003");
    EXPECT_GT(pixelsDrawnBy(*runtime, *pop), 2000);
    runtime->savePng("round_achPop");
    // Stopping the game opens the pause menu that holds the replay button. The list is read
    // straight after the press, without settling: the new round empties it as it starts.
    game->stop();
    ASSERT_TRUE(press("replay"));
    EXPECT_TRUE(model().unlockNewAch.empty());
}

TEST_F(RoundRunnerTest, SixTimeUpsOfferFiveExtraTimesThenTheEndScreenWithTheLastScore) {
    settle();
    setClocks(100);
    enterRound();
    // What each accepted offer takes from the player's clocks. The 100 go to 97, 89 and 74, then
    // stay at 74, as the last two offers take none.
    const std::vector<int> costs = {3, 8, 15, 0, 0};
    int expected = 100;
    for (int n = 1; n <= 5; ++n) {
        pressBoard();
        runOut();
        ASSERT_EQ(topName(), "timeUp item") << "time-up " << n;
        EXPECT_EQ(model().gameScore, view()->score());
        // The offer is used up when the time-up comes, before the player has answered it.
        EXPECT_EQ(runner().count(), 5 - n);
        goOn();
        ASSERT_TRUE(runner().useClockPopUp()) << n;
        auto cost = runner().useClockPopUp()->button("btn_yes")->child<engine::MovieClip>("mc_count");
        // The price is shown by frame number, one frame for each offer in turn.
        EXPECT_EQ(cost->currentFrame(), n);
        acceptOffer();
        expected -= costs[static_cast<size_t>(n - 1)];
        EXPECT_EQ(clocks(), expected) << "after offer " << n;
        EXPECT_FALSE(game->model()->isStop);
    }
    pressBoard();
    // Kept now because the view that holds the score is gone by the time the end screen is
    // checked.
    const int last = view()->score();
    runOut();
    // With the count at 0 the sixth time-up has nothing left to offer, and the overlay takes its
    // closing form.
    EXPECT_EQ(topName(), "timeUp end");
    EXPECT_EQ(model().gameScore, last);
    goOn();
    settle();
    EXPECT_EQ(step(), "endView");
    EXPECT_EQ(topScreen()->get<int>("score"), last);
    EXPECT_EQ(topScreen()->get<int>("type"), 0);
    EXPECT_FALSE(runner().module);
    EXPECT_EQ(gameLayer().numChildren(), 0);
    EXPECT_EQ(view(), nullptr);  // the view is gone with the round
}

TEST_F(RoundRunnerTest, TheDuelHasNoMetersAndEndsOnItsResultPage) {
    settle();
    enterRound(DUEL, true, 10000);
    EXPECT_TRUE(runner().starMeters().empty());
    // The first argument arrives as the round's score and the second tells how the duel ended: 0
    // goes through the time-up overlay, 1 goes straight to the end screen.
    view()->endDuel(2, 0);  // its clock ran out
    EXPECT_EQ(model().gameScore, 2);
    EXPECT_EQ(topName(), "timeUp end");
    EXPECT_EQ(runner().count(), 5);  // no offer is used
    goOn();
    settle();
    EXPECT_EQ(step(), "endView");
    EXPECT_EQ(topScreen()->get<int>("type"), 1);
    EXPECT_EQ(topScreen()->get<int>("score"), 2);

    enterRound(DUEL, true, 10000);
    view()->endDuel(1, 1);  // pushed off the ring: no time-up overlay
    EXPECT_EQ(model().gameScore, 1);
    // Checked before settling: the runner lets go of the round at once, not when the screen change
    // has run.
    EXPECT_FALSE(runner().module);
    settle();
    EXPECT_EQ(step(), "endView");
    EXPECT_EQ(topScreen()->get<int>("type"), 1);
    EXPECT_EQ(topScreen()->get<int>("score"), 1);
}

TEST_F(RoundRunnerTest, ARoundEndedWhileItsPauseMenuIsOpenTakesTheMenuWithIt) {
    settle();
    // The duel's board buttons can still be pressed in the moment before a push-off ends it.
    for (auto [x, y, overlay] : {std::tuple{TestGameView::STOP_X, TestGameView::STOP_Y, "stopMenu"},
                                 std::tuple{TestGameView::HELP_X, TestGameView::HELP_Y, "help"}}) {
        enterRound(DUEL, true, 10000);
        // The 50 added to each coordinate moves the click from the button's corner to a point
        // inside it.
        runtime->click(x + 50, y + 50);
        advance(1);
        ASSERT_EQ(topName(), overlay);
        view()->endDuel(1, 1);
        settle();
        EXPECT_EQ(step(), "endView");
        EXPECT_EQ(uiLayer().numChildren(), 1) << overlay;  // the end screen only
        EXPECT_EQ(topName(), "endView");
        // The manager may still hold a closed screen, so what counts is that it has no parent and
        // is off the stage.
        EXPECT_FALSE(ui().screen(UIManager::Kind::StopMenu) && ui().screen(UIManager::Kind::StopMenu)->parent());
        EXPECT_FALSE(ui().screen(UIManager::Kind::Help) && ui().screen(UIManager::Kind::Help)->parent());
    }
}

TEST_F(RoundRunnerTest, TheBackKeyOpensExactlyOnePauseMenu) {
    settle();
    enterRound();
    pressBoard();
    backKey();
    EXPECT_EQ(topName(), "stopMenu");
    // A second back key and the app losing and regaining focus all ask for a pause again. None may
    // stack another menu, or the single press of continue below would leave one open.
    backKey();
    runtime->deactivate();
    advance(1);
    runtime->activate();
    advance(1);
    EXPECT_EQ(uiLayer().numChildren(), 1);
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(game->model()->isStop);
    EXPECT_TRUE(uiLayer().children().empty());
}

TEST_F(RoundRunnerTest, AReplayStartsAFreshViewWithFiveEmptyMetersAndFiveOffers) {
    settle();
    setClocks(100);
    enterRound();
    pressBoard();
    // Leaves some meters earned and one half full, so that the empty ones after the replay must be
    // new or reset.
    view()->setScore(30);
    timeUpToOffer();
    acceptOffer();
    EXPECT_EQ(runner().count(), 4);
    // Holding the old view keeps it alive past the replay, so its destroy count can still be read
    // and its address cannot be reused by the new view.
    auto oldView = view();
    backKey();
    ASSERT_TRUE(press("replay"));
    settle();
    EXPECT_NE(view(), oldView);
    EXPECT_EQ(oldView->destroys, 1);
    // The same game object is started again; only its view is replaced.
    EXPECT_EQ(game->starts, 2);
    EXPECT_EQ(view()->score(), 0);
    EXPECT_FALSE(view()->clicked());
    EXPECT_EQ(runner().count(), 5);
    ASSERT_EQ(runner().starMeters().size(), 5u);
    int meters = 0;
    // Children without the property read as true and are not counted. Going through the game's
    // children also finds meters left over from the first round, which the runner's own list would
    // not show.
    for (auto& c : game->children()) meters += c->get<bool>("hasPlay", true) == false;
    EXPECT_EQ(meters, 5);  // exactly five, all empty
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(partial(i, 0));
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_MISSION_1);
}

}  // namespace
}  // namespace zorvik::testing
