#pragma once
// A player's walk on a fresh save through the hub's screens (the intro, the start screen and its
// exit question, the settings and the about page, the achievements, the shop with its confirmation,
// the selection with the unlock offers of a locked card and their question) and a round of the
// scripted test game a few points short of level 1: the pause menu, the help, a time-up with clocks
// to continue, a time-up with none, the clock offer and its question refused, and the end screen
// with its level-up pop-ups. At every stop the walk hands the stage to the test, which looks at it
// and leaves it as it found it.
#include <engine/Carrier.h>
#include "RoundFixture.h"

#include "game/ui/ChoseGameUI.h"
#include "game/ui/ExitUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/StopMenuUI.h"

#include <functional>
#include <string>

namespace zorvik::testing {

class HubWalkFixture : public RoundFixture {
protected:
    enum class Stop {
        Intro,         // a little way into the first-start intro
        Start,         // the start screen, its day's reward still to be claimed
        ExitPrompt,    // the exit question over the start screen
        Settings,      // the settings, sound on
        About,         // the about page
        Achievements,  // the achievements
        Shop,          // the shop, its confirmation open over a card
        Selection,     // the selection screen, before the round
        UnlockChoice,  // the unlock offers over a locked card
        UnlockAsk,     // the question over the unlock offers, for this game
        PauseMenu,     // the pause menu over the round
        Help,          // the help overlay over the round
        UseClock,      // the offer to play on for clocks
        TimeUp,        // the time-up overlay, its animation under way
        ClockOffer,    // the clock shop's offer, no clocks being left
        ClockAsk,      // the question over the clock offer, for its first card
        EndOpens,      // the end screen as it opens
        LevelUp,       // the end screen the moment its level-up pop-up opens
        LevelUpNext,   // each pop-up after it (the hearts, the clocks), grown
        End,           // the end screen, its pop-ups closed
    };

    // Call under ASSERT_NO_FATAL_FAILURE.
    void walk(const std::function<void(Stop)>& at) {
        ASSERT_EQ(step(), "animView");
        advance(3500);
        ASSERT_NO_FATAL_FAILURE(at(Stop::Intro));
        ASSERT_TRUE(press("back"));
        settle();
        ASSERT_EQ(step(), "startView");
        ASSERT_NO_FATAL_FAILURE(at(Stop::Start));
        backKey();
        advance(300);
        ASSERT_TRUE(ui().exitPopUp());
        ASSERT_NO_FATAL_FAILURE(at(Stop::ExitPrompt));
        ASSERT_TRUE(tapOn(ui().exitPopUp()->clip()->getChildByName("btn_no")));
        advance(1);
        ASSERT_FALSE(ui().exitPopUp());

        go("set", "setView");
        ASSERT_NO_FATAL_FAILURE(at(Stop::Settings));
        go("info", "aboutView");
        ASSERT_NO_FATAL_FAILURE(at(Stop::About));
        go("back", "setView");
        go("back", "startView");
        go("ach", "achView");
        ASSERT_NO_FATAL_FAILURE(at(Stop::Achievements));
        go("back", "startView");

        go("shop", "shopView");
        auto shop = std::dynamic_pointer_cast<ShopUI>(ui().screen(UIManager::Kind::Shop));
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(tapOn(shop->card("card_8")));
        advance(300);
        ASSERT_NO_FATAL_FAILURE(at(Stop::Shop));
        ASSERT_TRUE(tapOn(shop->buyPopUp().clip->getChildByName("btn_no")));
        go("back", "startView");
        go("next", "choseGameView");
        ASSERT_NO_FATAL_FAILURE(at(Stop::Selection));
        // The second card, still locked: its offers and the question over them, both refused.
        auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame));
        ASSERT_NE(chose, nullptr);
        runtime->drag({900, 420}, {520, 420}, 10, 1);
        settle();
        ASSERT_EQ(model().choseGamePage, 1);
        ASSERT_TRUE(tapOn(chose->card(1)));
        ASSERT_TRUE(chose->choicePopUp());
        advance(300);
        ASSERT_NO_FATAL_FAILURE(at(Stop::UnlockChoice));
        ASSERT_TRUE(tapOn(chose->choicePopUp()->getChildByName("btn_1")));
        ASSERT_TRUE(chose->confirmPopUp());
        advance(300);
        ASSERT_NO_FATAL_FAILURE(at(Stop::UnlockAsk));
        ASSERT_TRUE(tapOn(chose->confirmPopUp()->getChildByName("btn_no")));
        ASSERT_TRUE(tapOn(chose->choicePopUp()->getChildByName("btn_no")));
        ASSERT_FALSE(chose->choicePopUp());

        data().addExp(8);
        enterRound(GAME_1);
        pressBoard();
        view()->setScore(44);
        game->stop();
        ASSERT_NE(pauseMenu(), nullptr);
        advance(100);
        ASSERT_NO_FATAL_FAILURE(at(Stop::PauseMenu));
        ASSERT_TRUE(press("continue"));
        game->stop(true, false);
        ui().addHelpUI();
        ASSERT_NO_FATAL_FAILURE(at(Stop::Help));
        ASSERT_TRUE(press("continue"));

        setClocks(5);
        runOut();
        goOn();
        ASSERT_TRUE(runner().useClockPopUp());
        advance(300);
        ASSERT_NO_FATAL_FAILURE(at(Stop::UseClock));
        ASSERT_NO_FATAL_FAILURE(acceptOffer());

        setClocks(0);
        runOut();
        ASSERT_EQ(topName(), "timeUp item");
        advance(400);
        ASSERT_NO_FATAL_FAILURE(at(Stop::TimeUp));
        goOn();
        ASSERT_TRUE(runner().clockShopPopUp());
        ASSERT_NO_FATAL_FAILURE(at(Stop::ClockOffer));
        ASSERT_TRUE(click(runner().clockShopPopUp(), "clock_1"));
        ASSERT_TRUE(runner().confirmPopUp());
        advance(300);
        ASSERT_NO_FATAL_FAILURE(at(Stop::ClockAsk));
        ASSERT_TRUE(click(runner().confirmPopUp(), "btn_no"));
        ASSERT_NO_FATAL_FAILURE(decline(Offer::Shop));
        auto end = endScreen();
        ASSERT_NE(end, nullptr);
        ASSERT_NO_FATAL_FAILURE(at(Stop::EndOpens));
        // The count, the stars and the bar; the level-up pop-up opens at the bar's end.
        for (int frames = 0; frames < 1500 && !end->popUp(); ++frames) runtime->advanceFrames(1);
        ASSERT_TRUE(end->popUp());
        ASSERT_NO_FATAL_FAILURE(at(Stop::LevelUp));
        while (end->popUp()) {
            ASSERT_TRUE(tapOn(end->popUp().clip->getChildByName("btn_close")));
            advance(500);
            if (end->popUp()) {
                ASSERT_NO_FATAL_FAILURE(at(Stop::LevelUpNext));
            }
        }
        ASSERT_NO_FATAL_FAILURE(at(Stop::End));
    }
    // What a stop shows, in words.
    static std::string where(Stop stop) {
        switch (stop) {
            case Stop::Intro:
                return "intro";
            case Stop::Start:
                return "start screen";
            case Stop::ExitPrompt:
                return "exit question";
            case Stop::Settings:
                return "settings, sound on";
            case Stop::About:
                return "about";
            case Stop::Achievements:
                return "achievements";
            case Stop::Shop:
                return "shop with its confirmation";
            case Stop::Selection:
                return "selection";
            case Stop::UnlockChoice:
                return "unlock offers";
            case Stop::UnlockAsk:
                return "question over the unlock offers";
            case Stop::PauseMenu:
                return "pause menu, sound on";
            case Stop::Help:
                return "help";
            case Stop::UseClock:
                return "offer to play on for clocks";
            case Stop::TimeUp:
                return "time up";
            case Stop::ClockOffer:
                return "clock offer";
            case Stop::ClockAsk:
                return "question over the clock offer";
            case Stop::EndOpens:
                return "end screen as it opens";
            case Stop::LevelUp:
                return "end screen with the level-up";
            case Stop::LevelUpNext:
                return "end screen with a later pop-up of the level-up";
            case Stop::End:
                return "end screen";
        }
        return "";
    }
    // The desktop's carrier: it has the game draw its exit question on the stage.
    void beforeStart() override { engine::setCarrier(engine::makeDesktopCarrier()); }
    std::shared_ptr<StopMenuUI> pauseMenu() {
        return std::dynamic_pointer_cast<StopMenuUI>(ui().screen(UIManager::Kind::StopMenu));
    }
};

}  // namespace zorvik::testing
