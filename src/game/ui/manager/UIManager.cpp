/*
 * Drives the change from one screen to the next by the step name kept in the game model. An answer
 * may first drop listeners, then has prepareScreen make the coming art and calls addm, which
 * blanks the step, fades to black and runs the opener. The opener ends in openScreen, which sets
 * the new step, connects the new answers and lets go of the prepared art. Games take another way:
 * loadChosenGame removes the screen without a fade, and gameLoadCom passes the loaded object to
 * the runner. A slot per kind holds the screen and its connections.
 */
#include "game/ui/manager/UIManager.h"

#include <engine/Art.h>
#include <engine/Carrier.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/Library.h>
#include <engine/Stage.h>
#include <engine/StatusEvent.h>
#include <engine/Time.h>

#include "game/Game.h"
#include "game/KeyControl.h"
#include "game/layer/BlackCover.h"
#include "game/layer/LayerManger.h"
#include "game/load/BgLoad.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/module/GameModule.h"
#include "game/ui/AboutUI.h"
#include "game/ui/AchUI.h"
#include "game/ui/AnimationUI.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/EndUI.h"
#include "game/ui/ExitUI.h"
#include "game/ui/HelpUI.h"
#include "game/ui/SetUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/StartBgUI.h"
#include "game/ui/StopMenuUI.h"
#include "game/ui/TimeUpUI.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

namespace zorvik {

namespace {

GameModel& model() { return GameModel::getInstance(); }
engine::Sprite& uiLayer() { return *LayerManger::getInstance().uiLayer(); }

void closeOverlay(UIManager::Kind kind) {
    if (auto s = UIManager::getInstance().screen(kind)) {
        s->destroy();
        s->removeFromParent();
    }
}

}  // namespace

void UIManager::init() {
    auto& keys = KeyControl::getInstance();
    connections_ += keys.addEventListener(KeyControl::BACK, [this](engine::Event&) { changeBack(); });
    keys.addKeyEvent();
}

// ---- the full screens ----

void UIManager::openScreen(Kind kind, const std::string& step, ScreenPtr screen,
                           std::initializer_list<std::pair<const char*, std::function<void()>>> answers) {
    model().currentStep = step;
    // A change may leave other listeners of the old screen connected: leaving the settings for the
    // intro drops only "back". What is left goes here, before the map takes the new connections.
    unlistenAll(kind);
    Slot& s = slot(kind);
    s.screen = screen;
    for (auto& [type, answer] : answers)
        s.listening[type] = screen->addEventListener(type, [answer = answer](engine::Event&) { answer(); });
    // Added before nextArt_ is cleared, so the prepared art is not let go while the screen still
    // needs it.
    uiLayer().addChild(screen);
    nextArt_.clear();  // the screen holds what it shows now
    BlackCover::fade(*screen, 1, 0, FADE_IN_SECONDS);
    if (GlobalVars::stage) GlobalVars::stage->setFocus(screen);
}

void UIManager::addStartBg() {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    lastShop_ = "startView";
    ScreenPtr s = std::make_shared<StartBgUI>();
    openScreen(Kind::StartBg, "startView", s,
               {{"next", [this] { changeNext(); }},
                {"set", leaveFor(s, Kind::Set, [this](int) { addSetUI(); })},
                {"ach", leaveFor(s, Kind::Ach, [this](int) { addAchUI(); })},
                {"shop", leaveFor(s, Kind::Shop, [this](int) { addShopUI(); })}});
}

void UIManager::addSetUI() {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    ScreenPtr s = std::make_shared<SetUI>();
    openScreen(Kind::Set, "setView", s,
               {{"back", [this] { changeBack(); }},
                {"anim",
                 [this, w = std::weak_ptr<Screen>(s)] {
                     unlisten(Kind::Set, {"back"});
                     prepareScreen(Kind::Animation);
                     addm(w.lock(), [this](int) { addAnimUI(); });
                 }},
                {"info",
                 [this, w = std::weak_ptr<Screen>(s)] {
                     unlisten(Kind::Set, {"info"});
                     // The page given here must be the one given to addm, or the art made ready
                     // would belong to another page than the one opened.
                     prepareScreen(Kind::About, 2);
                     addm(
                         w.lock(), [this](int page) { addAboutUI(page); }, 2);
                 }},
                {"team", [this, w = std::weak_ptr<Screen>(s)] {
                     unlisten(Kind::Set, {"team"});
                     prepareScreen(Kind::About, 2);
                     addm(
                         w.lock(), [this](int page) { addAboutUI(page); }, 2);
                 }}});
}

void UIManager::addAchUI() {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    // Opening the achievements shows them all: the start screen's badge empties.
    Game::getInstance().userData().clearUnclikedAch();
    openScreen(Kind::Ach, "achView", std::make_shared<AchUI>(), {{"back", [this] { changeBack(); }}});
}

void UIManager::addShopUI() {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    openScreen(Kind::Shop, "shopView", std::make_shared<ShopUI>(), {{"back", [this] { changeBack(); }}});
}

void UIManager::addChoseGameUI() {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    lastShop_ = "choseGameView";
    ScreenPtr s = std::make_shared<ChoseGameUI>();
    openScreen(Kind::ChoseGame, "choseGameView", s,
               {{"back", [this] { changeBack(); }},
                {"next", [this] { changeNext(); }},
                {"shop", leaveFor(s, Kind::Shop, [this](int) { addShopUI(); })}});
    BgLoad::getInstance().prepare();
}

// lastShop_ is left alone, so a shop opened from here returns to whichever of the start and
// selection screens opened last. Restart goes through loadChosenGame and has no fade-out.
void UIManager::addEndUI(int score, int type) {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    ScreenPtr s = std::make_shared<EndUI>(score, type);
    openScreen(Kind::End, "endView", s,
               {{"back", [this] { changeBack(); }},
                {"restart", [this] { loadChosenGame(Kind::End); }},
                {"shop", leaveFor(s, Kind::Shop, [this](int) { addShopUI(); })}});
    BgLoad::getInstance().prepare();
}

void UIManager::addAnimUI() {
    SoundManager::playBgMusic("", SoundManager::SOUND_ANIM);
    ScreenPtr s = std::make_shared<AnimationUI>();
    openScreen(Kind::Animation, "animView", s, {{"back", [this] { changeBack(); }}});
    // The first-start intro leads on to the start screen, whose art is more than a change's fade
    // can make: it is made while the intro plays, once the intro's own first frames are past.
    if (!model().userVo.isOnce) return;
    // The step is checked again when the delay ends. If the player leaves the intro after 50 ms,
    // addm has emptied the step by 100 ms and changeBack has already prepared the start screen, so
    // nothing is made twice.
    engine::delayedCall(INTRO_PREPARE_MS, [this, w = std::weak_ptr<Screen>(s)] {
        if (w.lock() && model().currentStep == "animView") prepareScreen(Kind::StartBg);
    });
}

void UIManager::addAboutUI(int page) {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    aboutPage_ = page;
    openScreen(Kind::About, "aboutView", std::make_shared<AboutUI>(page), {{"back", [this] { changeBack(); }}});
}

// ---- in-round overlays ----

void UIManager::openOverlay(Kind kind, ScreenPtr overlay) {
    // The old overlay is found through the slot, so it is closed before the slot takes the new
    // one; otherwise it would stay on the stage beneath it.
    closeOverlay(kind);
    unlistenAll(kind);
    slot(kind).screen = overlay;
    uiLayer().addChild(overlay);
}

void UIManager::addStopMenuUI() { openOverlay(Kind::StopMenu, std::make_shared<StopMenuUI>()); }

void UIManager::addHelpUI() { openOverlay(Kind::Help, std::make_shared<HelpUI>()); }

void UIManager::addTimeUpUI(const std::string& goWhere, int state) {
    openOverlay(Kind::TimeUp, std::make_shared<TimeUpUI>(goWhere, state));
}

// ---- answers ----

void UIManager::unlisten(Kind kind, std::initializer_list<const char*> types) {
    auto& listening = slot(kind).listening;
    for (const char* t : types) {
        auto it = listening.find(t);
        if (it == listening.end()) continue;
        it->second.disconnect();
        listening.erase(it);
    }
}

void UIManager::unlistenAll(Kind kind) {
    for (auto& [type, c] : slot(kind).listening) c.disconnect();
    slot(kind).listening.clear();
}

void UIManager::addm(const ScreenPtr& old, const std::function<void(int)>& open, int arg) {
    // A screen that is already going (a second event before its cover lies on it) goes only once.
    if (!old || !old->beginLeaving()) return;
    // With an empty step changeBack and changeNext match no branch, so presses during the fade do
    // nothing until the opener sets the next step.
    model().currentStep.clear();
    std::weak_ptr<Screen> weak = old;
    BlackCover::fade(*old, 0, 1, FADE_OUT_SECONDS, [weak, open, arg] {
        // If the old screen is gone by now, only its removal is skipped; the next screen still
        // opens, or the stage would be left without one.
        if (auto s = weak.lock()) {
            s->destroy();
            s->removeFromParent();
        }
        // A page such as 2 is passed on, while zero and negative values both arrive as 0.
        if (arg > 0) open(arg);
        else open(0);
    });
}

// No listener is dropped here: a second event reaches addm, where beginLeaving turns it away.
// prepareScreen comes first so that the art can be made during the fade.
std::function<void()> UIManager::leaveFor(const ScreenPtr& from, Kind next, std::function<void(int)> open) {
    return [this, w = std::weak_ptr<Screen>(from), next, open = std::move(open)] {
        prepareScreen(next);
        addm(w.lock(), open);
    };
}

void UIManager::prepareScreen(Kind kind, int arg) {
    // Made over the frames of the fade before the screen comes (a quarter of a second at least),
    // instead of all in the frame it opens in.
    const engine::Matrix layer = uiLayer().concatenatedMatrix();
    // Collected in a local and moved to the member last, so the earlier hold is let go only after
    // the new one is filled. The inner block ends Collect and PrepareLater before that move.
    engine::ArtHold next;
    {
        engine::ArtHold::Collect into(next);
        engine::PrepareLater later;
        // The screens whose pictures are their back clip's, as first shown, and those that show more.
        const char* back = nullptr;
        switch (kind) {
            case Kind::StartBg:
                StartBgUI::prepare(layer);
                break;
            case Kind::About:
                AboutUI::prepare(layer, arg);
                break;
            case Kind::Set:
                back = SetUI::BACK_CLIP;
                break;
            case Kind::Ach:
                AchUI::prepare(layer);
                break;
            case Kind::Shop:
                ShopUI::prepare(layer);
                break;
            case Kind::ChoseGame:
                ChoseGameUI::prepare(layer);
                break;
            case Kind::Animation:
                back = AnimationUI::ANIM_CLIP;
                break;
            // Kinds without a case, such as End and the overlays, collect nothing, and nextArt_ is
            // then replaced by an empty hold.
            default:
                break;
        }
        if (back) engine::prepareArt(*engine::library().make(back), layer);
    }
    nextArt_ = std::move(next);
}

void UIManager::changeNext() {
    // A reference, unlike the copy in changeBack: addm and loadChosenGame empty the very string it
    // names, so it must not be read again once a branch has called them.
    const std::string& step = model().currentStep;
    if (step == "startView") {
        unlisten(Kind::StartBg, {"next", "set"});
        prepareScreen(Kind::ChoseGame);
        addm(screen(Kind::StartBg), [this](int) { addChoseGameUI(); });
    } else if (step == "choseGameView") {
        loadChosenGame(Kind::ChoseGame);
    }
}

void UIManager::changeBack() {
    // Copied because addm empties the model's step while this function is still running. An empty
    // or unlisted step matches no branch and the press is ignored.
    const std::string step = model().currentStep;
    if (step == "startView") {
        askExit();
    } else if (step == "choseGameView") {
        unlisten(Kind::ChoseGame, {"back", "next"});
        prepareScreen(Kind::StartBg);
        addm(screen(Kind::ChoseGame), [this](int) { addStartBg(); });
    } else if (step == "setView") {
        unlisten(Kind::Set, {"back"});
        prepareScreen(Kind::StartBg);
        addm(screen(Kind::Set), [this](int) { addStartBg(); });
    } else if (step == "achView") {
        unlisten(Kind::Ach, {"back"});
        prepareScreen(Kind::StartBg);
        addm(screen(Kind::Ach), [this](int) { addStartBg(); });
    } else if (step == "endView") {
        unlisten(Kind::End, {"shop", "back", "restart"});
        prepareScreen(Kind::ChoseGame);
        addm(screen(Kind::End), [this](int) { addChoseGameUI(); });
    } else if (step == "shopView") {
        unlisten(Kind::Shop, {"back"});
        // The choice is fixed once for both calls, so the prepared art matches the screen that
        // opens. Any value but "choseGameView", even the initial empty one, leads to the start
        // screen.
        const bool toSelection = lastShop_ == "choseGameView";
        prepareScreen(toSelection ? Kind::ChoseGame : Kind::StartBg);
        if (toSelection) addm(screen(Kind::Shop), [this](int) { addChoseGameUI(); });
        else addm(screen(Kind::Shop), [this](int) { addStartBg(); });
    } else if (step == "animView") {
        unlisten(Kind::Animation, {"back"});
        // The first-start intro leads on to the start screen; an intro seen from the settings goes back there.
        const bool toStart = model().userVo.isOnce;
        prepareScreen(toStart ? Kind::StartBg : Kind::Set);
        if (toStart) addm(screen(Kind::Animation), [this](int) { addStartBg(); });
        else addm(screen(Kind::Animation), [this](int) { addSetUI(); });
        // Cleared only after toStart was read. On the first start the flag is true, so the intro
        // leads to StartBg; the next intro finds it false and leads to Set.
        model().userVo.isOnce = false;
    } else if (step == "aboutView") {
        unlisten(Kind::About, {"back"});
        prepareScreen(Kind::Set);
        addm(screen(Kind::About), [this](int) { addSetUI(); });
    } else if (step == "game") {
        // The step is left as it is and the game is asked to pause for the menu, not for help.
        // Without a module the press does nothing.
        if (auto& m = GameModule::getInstance().module) m->stop(false);
    }
}

// Takes the old screen down without addm, so there is no fade and no beginLeaving check. The slot
// is emptied too, which makes screen(from) null until that kind opens again.
void UIManager::loadChosenGame(Kind from) {
    if (auto old = screen(from)) {
        old->destroy();
        old->removeFromParent();
    }
    unlistenAll(from);
    slot(from).screen.reset();
    model().currentStep.clear();
    // A code without an entry gives a null info: the loader then gets an empty source, and
    // prepareAhead is not called.
    auto info = GameXml::getInstance().getGameInfo(model().currentGameCode);
    BgLoad::getInstance().loadGame(info ? info->source : std::string(),
                                   [this](engine::DisplayObjectPtr game) { gameLoadCom(game); });
    if (info) GameModule::getInstance().prepareAhead();
}

void UIManager::gameLoadCom(const engine::DisplayObjectPtr& game) {
    auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(game);
    if (!container) {
        // Nothing could be made for the card: back to the selection rather than a black stage.
        addChoseGameUI();
        return;
    }
    GameModule::getInstance().dealModule(game);
    BlackCover::fade(*container, 1, 0, FADE_IN_SECONDS);
}

void UIManager::askExit() {
    engine::ExitPrompt prompt;
    prompt.code = EXIT_CODE;
    // What the player reads is in the game's language; the answers' levels are the carrier's own
    // protocol, and the exit handler listens for the confirming one.
    prompt.title = EXIT_TITLE;
    prompt.message = EXIT_MESSAGE;
    prompt.confirmLabel = EXIT_QUIT_LABEL;
    prompt.cancelLabel = EXIT_STAY_LABEL;
    prompt.confirmLevel = EXIT_CONFIRM;
    prompt.cancelLevel = EXIT_CANCEL;
    prompt.show = [this](const engine::ExitPrompt& p, std::function<void(bool)> answer) {
        showExit(p, std::move(answer));
    };
    engine::carrier().confirmExit(0, prompt);
    // The question may be asked many times but the listener is added once; a second one would call
    // quit twice for one answer.
    if (exitHooked_) return;
    exitHooked_ = true;
    connections_ += engine::carrier().addEventListener(engine::StatusEvent::STATUS, [](engine::Event& e) {
        auto* status = e.as<engine::StatusEvent>();
        if (!status || status->level.find(EXIT_CONFIRM) == std::string::npos) return;
        Game::getInstance().quit();
    });
}

// A pop-up that was destroyed can still be alive while something holds a pointer to it, so
// destroyed() is asked as well.
std::shared_ptr<ExitUI> UIManager::exitPopUp() const {
    auto popUp = exitUi_.lock();
    return popUp && !popUp->destroyed() ? popUp : nullptr;
}

void UIManager::showExit(const engine::ExitPrompt& prompt, std::function<void(bool)> answer) {
    // exitUi_ is weak and does not keep the pop-up alive, so once an earlier one has been removed
    // and freed there is nothing to close here.
    if (auto old = exitUi_.lock()) {
        old->destroy();
        old->removeFromParent();
    }
    auto popUp = std::make_shared<ExitUI>(prompt, std::move(answer));
    uiLayer().addChild(popUp);
    exitUi_ = popUp;
}

}  // namespace zorvik
