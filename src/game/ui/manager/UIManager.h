#pragma once
// The screen state machine of the hub. It opens every full screen (music, step name, listeners and
// a fade-in from black), answers the screens' plain events with a fade-out to the next screen,
// answers the back key by the current step, opens the in-round overlays for the runner, loads games
// through the loading screen, and asks the carrier extension for its exit confirmation.
#include <engine/Art.h>
#include <engine/Carrier.h>
#include <engine/Connection.h>
#include <engine/DisplayObject.h>

#include "game/ui/Screen.h"
#include "main/Singleton.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace zorvik {

class ExitUI;

class UIManager : public Singleton<UIManager> {
public:
    using ScreenPtr = std::shared_ptr<Screen>;

    // The kinds of screen, one reference each to the one last opened.
    enum class Kind { StartBg, Set, ChoseGame, End, StopMenu, Help, Ach, TimeUp, Shop, Animation, About, Count };

    static constexpr double FADE_OUT_SECONDS = 0.2;
    static constexpr double FADE_IN_SECONDS = 0.4;
    // The game fades in from black after a replay from the pause menu.
    static constexpr double REPLAY_FADE_IN_SECONDS = 0.5;
    // The carrier's exit confirmation: the answer that quits, and the code it comes with.
    static constexpr const char* EXIT_CODE = "exitGame";
    static constexpr const char* EXIT_CONFIRM = "确认退出";
    static constexpr const char* EXIT_CANCEL = "取消";
    // What the confirmation shows the player: its question and its two answers.
    static constexpr const char* EXIT_TITLE = "Quit Zorvik?";
    static constexpr const char* EXIT_MESSAGE = "Your progress is saved.";
    static constexpr const char* EXIT_QUIT_LABEL = "Quit";
    static constexpr const char* EXIT_STAY_LABEL = "Stay";

    UIManager() = default;

    // Hooks the back key.
    void init();

    // Full screens.
    void addStartBg();
    void addSetUI();
    void addAchUI();
    void addShopUI();
    void addChoseGameUI();
    void addEndUI(int score = 0, int type = 0);
    void addAnimUI();
    void addAboutUI(int page);
    // In-round overlays (the step stays "game").
    void addStopMenuUI();
    void addHelpUI();
    void addTimeUpUI(const std::string& goWhere, int state = 0);

    // The back answer, by the current step: every back key press and every screen's "back".
    void changeBack();
    // The forward answer: "next" of the start and selection screens.
    void changeNext();
    // The screen change: a 0.2 s fade to black over `old`, its destroy(), then `open(arg)`
    // (`open()` when arg is 0).
    void addm(const ScreenPtr& old, const std::function<void(int)>& open, int arg = 0);
    // A screen's answer that changes from it to `open` (the screen is held weakly, so the answer
    // keeps nothing alive).
    std::function<void()> leaveFor(const ScreenPtr& from, Kind next, std::function<void(int)> open);
    // Makes the pictures of the coming screen of `kind` (`arg` as its opener takes it) ready over
    // the frames before it opens (a change's fade, the intro); held until it opens.
    void prepareScreen(Kind kind, int arg = 0);
    // The loader's hand-over: the runner takes the game, which fades in from black.
    void gameLoadCom(const engine::DisplayObjectPtr& game);

    // The screen of a kind last opened (null when none).
    ScreenPtr screen(Kind kind) const { return slot(kind).screen; }
    const std::string& lastShop() const { return lastShop_; }
    bool exitHandlerHooked() const { return exitHooked_; }
    // The exit confirmation drawn on the stage while it is shown (for carriers without a dialog).
    std::shared_ptr<ExitUI> exitPopUp() const;

    // Page of the about screen last opened.
    int aboutPage() const { return aboutPage_; }

private:
    engine::ArtHold nextArt_;  // what prepareScreen made ready
    // How long after the first-start intro opens its frames begin to make the start screen's art.
    static constexpr double INTRO_PREPARE_MS = 100;
    struct Slot {
        ScreenPtr screen;
        std::map<std::string, engine::Connection> listening;
    };
    Slot& slot(Kind k) { return slots_[static_cast<size_t>(k)]; }
    const Slot& slot(Kind k) const { return slots_[static_cast<size_t>(k)]; }

    // The opener's common steps, after the music and the extra step.
    void openScreen(Kind kind, const std::string& step, ScreenPtr screen,
                    std::initializer_list<std::pair<const char*, std::function<void()>>> answers);
    void unlisten(Kind kind, std::initializer_list<const char*> types);
    void unlistenAll(Kind kind);
    void openOverlay(Kind kind, ScreenPtr overlay);
    // Selection "next" and end "restart": the old screen goes at once and the loading screen shows.
    void loadChosenGame(Kind from);
    void askExit();
    // Draws the exit confirmation on top of the uiLayer; a new question replaces one still shown.
    void showExit(const engine::ExitPrompt& prompt, std::function<void(bool)> answer);

    std::array<Slot, static_cast<size_t>(Kind::Count)> slots_;
    std::string lastShop_;
    int aboutPage_ = 0;
    bool exitHooked_ = false;
    std::weak_ptr<ExitUI> exitUi_;
    engine::Connections connections_;
};

}  // namespace zorvik
