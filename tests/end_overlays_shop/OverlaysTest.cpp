// The in-round overlays over a round of the scripted test game: the help page of each game, the
// pause menu's ways on and out, and the time-up overlay's hand-over.
#include <engine/MovieClip.h>

#include "../round/RoundFixture.h"
#include "game/ui/HelpUI.h"
#include "game/ui/StopMenuUI.h"
#include "game/ui/TimeUpUI.h"
#include "sound/SoundManager.h"

namespace zorvik::testing {
namespace {

// The overlay tests share this fixture, which starts from a settled RoundFixture. A test enters a
// round, brings an overlay up through the game or the UI manager, fetches it again by its Kind and
// taps its named buttons, then reads the result from the runner, the layers and the stored record.
// Overlays are held by shared pointer, so destroyed() and parent() can still be asked after an
// overlay has closed.
class Overlays : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        settle();
    }
    // Stopping the game with its default arguments brings the pause menu up, so the menu is looked
    // up rather than made here. If none is found, the failure is recorded and null returned.
    std::shared_ptr<StopMenuUI> pause() {
        game->stop();
        auto menu = std::dynamic_pointer_cast<StopMenuUI>(ui().screen(UIManager::Kind::StopMenu));
        if (!menu) ADD_FAILURE() << "no pause menu";
        return menu;
    }
    // The && keeps a missing child from reaching tapOn; the result is then false, which ends a
    // test that wraps the call in ASSERT_TRUE.
    bool tapIn(const engine::DisplayObjectContainer& c, const std::string& name) {
        auto b = c.getChildByName(name);
        if (!b) ADD_FAILURE() << "no " << name;
        return b && tapOn(b);
    }
    void setHearts(int n) { data().writeCanPlayCount(n); }
    // Frames count from 1, so -1, given for a missing child or one that is not a movie clip, can
    // never match an expected frame.
    int frameOf(const engine::DisplayObjectContainer& c, const std::string& name) {
        auto m = std::dynamic_pointer_cast<engine::MovieClip>(c.getChildByName(name));
        return m ? m->currentFrame() : -1;
    }
};

TEST_F(Overlays, TheHelpOverlayShowsThePageOfItsGameAndAnyTapResumesTheRound) {
    // The page number is the game code less 10000: 10007 has to show frame 7.
    for (int n : {1, 7, 15}) {
        SCOPED_TRACE(n);
        enterRound(10000 + n);
        // The round is already stopped when the page opens, so isStop turning false further down
        // is the work of the tap.
        game->stop(true, false);
        ui().addHelpUI();
        auto help = std::dynamic_pointer_cast<HelpUI>(ui().screen(UIManager::Kind::Help));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->page()->currentFrame(), n);
        EXPECT_TRUE(game->model()->isStop);
        runtime->click(100, 700);  // anywhere
        advance(1);
        EXPECT_TRUE(help->destroyed());
        EXPECT_EQ(help->parent(), nullptr);
        EXPECT_FALSE(game->model()->isStop);
    }
}

TEST_F(Overlays, ContinueResumesTheRoundAndClosesTheMenu) {
    enterRound();
    pressBoard();
    auto menu = pause();
    EXPECT_TRUE(game->model()->isStop);
    // Cleared after the pause, so the single button sound counted below belongs to btn_1 alone.
    engine::sound::clearPlayed();
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_1"));
    EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 1);
    EXPECT_FALSE(game->model()->isStop);
    EXPECT_TRUE(uiLayer().children().empty());
}

TEST_F(Overlays, ReplaySpendsOneHeartAndStartsAFreshRoundWithoutHelp) {
    struct Case {
        int code, hearts;
    };
    // One heart shows that the last one can be spent (1 to 0), five is the count from which
    // regrowth has to start (5 to 4), and DUEL is a round without star meters.
    for (auto c : {Case{GAME_1, 1}, Case{GAME_1, 5}, Case{DUEL, 2}}) {
        SCOPED_TRACE(std::to_string(c.code) + " with " + std::to_string(c.hearts));
        setHearts(c.hearts);
        // With the date emptied first, a date found after the replay must have been written by
        // spending the heart.
        data().writeDate(std::nullopt);
        enterRound(c.code);
        pressBoard();
        view()->setScore(30);
        auto menu = pause();
        ASSERT_TRUE(tapIn(*menu->menu(), "btn_2"));
        ASSERT_TRUE(menu->replayPopUp());
        // Clearing comes after the btn_2 tap, so that only the tap on btn_yes is measured.
        engine::sound::clearPlayed();
        ASSERT_TRUE(tapIn(*menu->replayPopUp().clip, "btn_yes"));
        EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 0);  // the question's buttons are silent
        EXPECT_EQ(data().storedRecord()->canPlayCount, c.hearts - 1);
        if (c.hearts == 5) {
            EXPECT_TRUE(data().storedRecord()->lastDate.has_value());  // regrowth starts
        }
        // The first start is enterRound's, the second the replay's.
        EXPECT_EQ(game->starts, 2);
        EXPECT_EQ(view()->score(), 0);
        EXPECT_EQ(runner().count(), 5);
        EXPECT_EQ(runner().starMeters().size(), c.code == DUEL ? 0u : 5u);
        EXPECT_TRUE(menu->destroyed());
        EXPECT_TRUE(uiLayer().children().empty());  // no help overlay
        EXPECT_EQ(step(), "game");
    }
}

TEST_F(Overlays, TheReplayQuestionCanBeDeclined) {
    setHearts(3);
    enterRound();
    auto menu = pause();
    // Either button closes only the question. The menu stays open, which is what lets the second
    // pass press btn_2 on the same menu.
    for (const char* b : {"btn_no", "btn_close"}) {
        ASSERT_TRUE(tapIn(*menu->menu(), "btn_2"));
        ASSERT_TRUE(tapIn(*menu->replayPopUp().clip, b));
        EXPECT_FALSE(menu->replayPopUp());
        EXPECT_FALSE(menu->destroyed());
    }
    EXPECT_EQ(data().storedRecord()->canPlayCount, 3);
    EXPECT_EQ(game->starts, 1);
}

TEST_F(Overlays, ReplayWithNoHeartOffersTheShopWhichLeavesTheRound) {
    // With no hearts, btn_2 opens the not-enough pop-up in place of the replay question.
    setHearts(0);
    enterRound();
    auto menu = pause();
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_2"));
    ASSERT_FALSE(menu->replayPopUp());
    ASSERT_TRUE(menu->notEnoughPopUp());
    advance(300);
    ASSERT_TRUE(tapIn(*menu->notEnoughPopUp().clip, "btn_no"));
    EXPECT_FALSE(menu->notEnoughPopUp());
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_2"));
    advance(300);
    // Read just before leaving, to show that going to the shop leaves the best score as it was.
    const int best = model().userVo.bestScore(0);
    ASSERT_TRUE(tapIn(*menu->notEnoughPopUp().clip, "btn_yes"));
    // Checked before settle(): the tap itself must take the round down, without waiting for the
    // next screen.
    EXPECT_EQ(runner().module, nullptr);
    EXPECT_EQ(gameLayer().numChildren(), 0);
    settle();
    EXPECT_EQ(step(), "shopView");
    EXPECT_EQ(model().userVo.bestScore(0), best);
}

TEST_F(Overlays, TheWaysOutRecordNoScore) {
    for (auto [button, to] : {std::pair{"btn_3", "choseGameView"}, std::pair{"btn_4", "startView"}}) {
        SCOPED_TRACE(button);
        setHearts(4);
        enterRound();
        pressBoard();
        view()->setScore(50);
        // Taken after the view's score became 50, so an exit that handed that score on would show
        // as a change.
        const int gameScore = model().gameScore;
        auto menu = pause();
        ASSERT_TRUE(tapIn(*menu->menu(), button));
        EXPECT_EQ(runner().module, nullptr);
        EXPECT_EQ(gameLayer().numChildren(), 0);
        EXPECT_TRUE(menu->destroyed());
        settle();
        EXPECT_EQ(step(), to);
        EXPECT_EQ(model().gameScore, gameScore);
        // Both passes use the same store, so a best score left behind by the first exit would also
        // fail the second.
        EXPECT_EQ(data().storedRecord()->bestScore(0), 0);
        EXPECT_EQ(data().storedRecord()->canPlayCount, 4);
    }
}

// Every way out of a round closes all of its overlays: the first play's help page, with the pause
// menu opened over it by the back key, must not stay over the next screen or the next round.
struct WayOut {
    const char* name;
    int hearts;
    // One entry leaves straight from the menu; a second entry is pressed in the not-enough pop-up,
    // which needs hearts to be 0.
    std::vector<const char*> presses;  // in the pause menu, then in its pop-up
    const char* to;
};

// GoogleTest uses this to print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const WayOut& w) { return os << w.name; }

class OverlaysWayOut : public Overlays, public ::testing::WithParamInterface<WayOut> {
protected:
    // The in-round overlays still standing on the screens' layer.
    int roundOverlays() {
        // Counted by type, because the hub screens may stand on the same layer and must not be
        // counted.
        int n = 0;
        for (auto& c : uiLayer().children())
            if (std::dynamic_pointer_cast<HelpUI>(c) || std::dynamic_pointer_cast<StopMenuUI>(c) ||
                std::dynamic_pointer_cast<TimeUpUI>(c))
                ++n;
        return n;
    }
};

TEST_P(OverlaysWayOut, ClosesTheHelpAndThePauseMenuAndTheNextRoundShowsItsOwnHelp) {
    setHearts(GetParam().hearts);
    enterRound(GAME_1, false);
    auto help = std::dynamic_pointer_cast<HelpUI>(ui().screen(UIManager::Kind::Help));
    ASSERT_TRUE(help) << "the first play opens the help page";
    // The pause menu above the help page, as the back key opens it over a game that builds only on
    // the stage (and so stands unpaused beneath its help page).
    ui().addStopMenuUI();
    advance(300);
    auto menu = std::dynamic_pointer_cast<StopMenuUI>(ui().screen(UIManager::Kind::StopMenu));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapIn(*menu->menu(), GetParam().presses[0]));
    // Only the shop route has a second press: btn_2 with no hearts, then btn_yes.
    if (GetParam().presses.size() > 1) {
        advance(300);
        ASSERT_TRUE(menu->notEnoughPopUp());
        ASSERT_TRUE(tapIn(*menu->notEnoughPopUp().clip, GetParam().presses[1]));
    }
    EXPECT_EQ(runner().module, nullptr);
    EXPECT_EQ(gameLayer().numChildren(), 0);
    EXPECT_TRUE(help->destroyed());
    EXPECT_EQ(help->parent(), nullptr);
    // Counted here and again after settle(), so an overlay that outlives the tap and one that
    // comes back with the next screen both fail.
    EXPECT_EQ(roundOverlays(), 0);
    settle();
    EXPECT_EQ(step(), GetParam().to);
    EXPECT_EQ(roundOverlays(), 0);

    // Another game's first round: its own page, alone.
    enterRound(10007, false);
    auto next = std::dynamic_pointer_cast<HelpUI>(ui().screen(UIManager::Kind::Help));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page()->currentFrame(), 7);
    // Exactly one: the new page is up and nothing from the round before is left beside it.
    EXPECT_EQ(roundOverlays(), 1);
}

// The names become test name suffixes, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Overlays, OverlaysWayOut,
                         ::testing::Values(WayOut{"toSelection", 4, {"btn_3"}, "choseGameView"},
                                           WayOut{"toStart", 4, {"btn_4"}, "startView"},
                                           WayOut{"toShopForHearts", 0, {"btn_2", "btn_yes"}, "shopView"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Overlays, TheSwitchesShowTheSoundStatesAndSaveBothOnEveryFlip) {
    enterRound();
    auto menu = pause();
    // Frame 1 shows a switch that is on, frame 2 one that is off.
    EXPECT_EQ(frameOf(*menu->menu(), "btn_5"), 1);
    EXPECT_EQ(frameOf(*menu->menu(), "btn_6"), 1);
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_5"));
    EXPECT_FALSE(SoundManager::bgMusicState());
    EXPECT_EQ(frameOf(*menu->menu(), "btn_5"), 2);
    // The background music comes first in the pair and the game sounds second, so turning off
    // btn_5 alone gives {false, true}.
    EXPECT_EQ(data().storedRecord()->soundLuck, (std::array<bool, 2>{false, true}));
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_6"));
    EXPECT_FALSE(SoundManager::gameMusicState());
    EXPECT_EQ(frameOf(*menu->menu(), "btn_6"), 2);
    EXPECT_EQ(data().storedRecord()->soundLuck, (std::array<bool, 2>{false, false}));
    // Tapping a switch must leave the stage's focus on the screens' layer, not on the button.
    EXPECT_EQ(runtime->stage().focus(), &uiLayer());
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_5"));
    EXPECT_TRUE(SoundManager::bgMusicState());
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_MISSION_1);  // the round music goes on
    EXPECT_FALSE(menu->destroyed());
    // A menu opened later shows the states as they are.
    ASSERT_TRUE(tapIn(*menu->menu(), "btn_1"));
    auto again = pause();
    // btn_5 was flipped twice and is on again; btn_6 was flipped once and stays off.
    EXPECT_EQ(frameOf(*again->menu(), "btn_5"), 1);
    EXPECT_EQ(frameOf(*again->menu(), "btn_6"), 2);
}

TEST_F(Overlays, TheTimeUpOverlayLeadsOnOnlyAtItsLastFrameAndIgnoresPresses) {
    enterRound();
    engine::sound::clearPlayed();
    runOut();
    auto timeUp = std::dynamic_pointer_cast<TimeUpUI>(ui().screen(UIManager::Kind::TimeUp));
    ASSERT_NE(timeUp, nullptr);
    EXPECT_EQ(timeUp->name(), "timeUp item");
    EXPECT_EQ(plays(TimeUpUI::SOUND_TIME_UP), 1);
    // One press in the middle and one near a corner, as neither place may close the overlay early.
    runtime->click(640, 400);
    runtime->click(100, 100);
    EXPECT_FALSE(timeUp->destroyed());
    auto anim = timeUp->anim();
    ASSERT_NE(anim, nullptr);
    // Stepping one frame at a time checks that the clock question is absent before every step up
    // to the closing one. The limit of 1000 ends the loop if the overlay never closes, and the
    // checks after it then fail.
    for (int frames = 0; frames < 1000 && !timeUp->destroyed(); ++frames) {
        EXPECT_FALSE(runner().useClockPopUp()) << "at frame " << anim->currentFrame();
        runtime->advanceFrames(1);
    }
    EXPECT_EQ(anim->currentFrame(), anim->totalFrames());
    EXPECT_TRUE(timeUp->destroyed());
    EXPECT_TRUE(runner().useClockPopUp());
}

}  // namespace
}  // namespace zorvik::testing
