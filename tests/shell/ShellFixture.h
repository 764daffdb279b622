#pragma once
// The whole program booted headless on a temporary data folder, with a player's hands: taps on
// labelled buttons at their place on the stage (so covers take them as they would a finger), the
// back key, and the application's lifecycle notices. Restarting keeps the folder.
#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Sound.h>
#include <engine/Store.h>
#include <engine/testing/Headless.h>

#include "../support/Taps.h"
#include "TempDir.h"
#include "WavFiles.h"
#include "game/Game.h"
#include "game/define/Define.h"
#include "game/layer/BlackCover.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/EndUI.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/StartBgUI.h"
#include "game/ui/StopMenuUI.h"
#include "game/ui/manager/UIManager.h"
#include "game/ui/placeholder/PlaceholderButton.h"
#include "game/ui/placeholder/PlaceholderGame.h"
#include "game/ui/placeholder/PlaceholderScreen.h"
#include "main/ZorvikMain.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::testing {

// While it lives, the class table makes the flow's stand-in game for a card whose game is real, so
// a flow test can score and end rounds with the stand-in's labelled buttons; the real class comes
// back at the end (the real games have their own tests).
class StandInGame {
public:
    StandInGame(std::string className, int code) : name_(std::move(className)), real_(Define::factory(name_)) {
        Define::registerClass(name_, [code] { return std::make_shared<PlaceholderGame>(code); });
    }
    ~StandInGame() {
        if (real_) Define::registerClass(name_, real_);
    }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

private:
    std::string name_;
    Define::Factory real_;
};

class ShellFixture : public ::testing::Test {
protected:
    // Longer than any screen change (0.2 s out, 0.4 s in).
    static constexpr int SETTLE_MS = 700;

    void SetUp() override {
        // Silent stand-ins for the shell's sounds, long enough to have a place to resume from.
        for (const char* track : {SoundManager::SOUND_BG, SoundManager::SOUND_ANIM, SoundManager::SOUND_MISSION_1})
            writeSilentWav(sounds.path(), track, 20000);
        writeSilentWav(sounds.path(), SoundManager::SOUND_BTN_1, 200);
        engine::sound::setSoundDir(sounds.str());
        engine::library().setRoot(ZORVIK_ASSETS_DIR);
        boot();
    }
    void TearDown() override {
        shutdown();
        engine::sound::setSoundDir("");
    }

    void boot(int width = 1280, int height = 800) {
        engine::LocalStore::setDataDir(dir.str());
        engine::RuntimeOptions options;
        options.width = width;
        options.height = height;
        options.seed = 1;
        runtime.emplace(options);
        beforeStart();
        main = std::make_shared<ZorvikMain>();
        runtime->stage().addChild(main);
        advance(1);
    }
    // Runs on the fresh runtime before the main object is made (scripting the carrier, say).
    virtual void beforeStart() {}
    void shutdown() {
        main.reset();
        runtime.reset();
    }
    void restart() {
        shutdown();
        boot();
    }
    void advance(int64_t ms) { runtime->advance(ms); }
    // Sideways drags on the selection screen until `page` is the centred card (bounded, so a
    // swiper that never arrives fails the test instead of hanging it).
    void swipeTo(int page) {
        for (int guard = 0; guard < 20 && model().choseGamePage != page; ++guard) {
            const double by = page > model().choseGamePage ? -320 : 320;
            runtime->press(900, 400);
            for (int i = 1; i <= 8; ++i) runtime->move(900 + by * i / 8, 400);
            runtime->release(900 + by, 400);
            advance(500);
        }
    }
    void settle() { advance(SETTLE_MS); }

    GameModel& model() { return GameModel::getInstance(); }
    UIManager& ui() { return UIManager::getInstance(); }
    const std::string& step() { return model().currentStep; }
    engine::Sprite& uiLayer() { return *LayerManger::getInstance().uiLayer(); }

    // The labelled button on the stage, searched from the top of the tree down.
    std::shared_ptr<PlaceholderButton> findButton(const std::string& label) {
        if (auto b = findIn(*LayerManger::getInstance().uiLayer(), label)) return b;
        return findIn(*LayerManger::getInstance().gameLayer(), label);
    }
    std::shared_ptr<PlaceholderButton> findIn(const engine::DisplayObjectContainer& c, const std::string& label) {
        auto& kids = c.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (auto b = std::dynamic_pointer_cast<PlaceholderButton>(*it); b && b->label() == label) return b;
            if (auto sub = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(*it))
                if (auto b = findIn(*sub, label)) return b;
        }
        return nullptr;
    }
    // The named child a label stands for on a drawn screen: "btn_" + label, or the pause menu's
    // numbered buttons.
    static std::vector<std::string> drawnNames(const std::string& label) {
        static const std::map<std::string, std::string> menu = {
            {"continue", "btn_1"}, {"replay", "btn_2"}, {"selection", "btn_3"}, {"start", "btn_4"}, {"shop", "hearts"}};
        std::vector<std::string> names{"btn_" + label};
        if (auto it = menu.find(label); it != menu.end()) names.insert(names.begin(), it->second);
        return names;
    }
    static engine::DisplayObjectPtr findNamed(const engine::DisplayObjectContainer& c, const std::string& name) {
        auto& kids = c.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (!(*it)->visible()) continue;
            if ((*it)->name() == name) return *it;
            if (auto sub = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(*it))
                if (auto b = findNamed(*sub, name)) return b;
        }
        return nullptr;
    }
    // On the other drawn screens and overlays: the drawn button a label stands for; "back" on the
    // intro and "continue" on the help overlay tap the screen itself.
    engine::DisplayObjectPtr drawnTarget(const std::string& label) {
        auto top = topScreen();
        if (!top || std::dynamic_pointer_cast<PlaceholderScreen>(top) || std::dynamic_pointer_cast<StartBgUI>(top) ||
            std::dynamic_pointer_cast<ChoseGameUI>(top))
            return nullptr;
        for (const auto& n : drawnNames(label))
            if (auto b = findNamed(*top, n)) return b;
        const std::string name = top->name();
        if ((label == "back" && name == "animView") || (label == "continue" && name == "help")) return top;
        return nullptr;
    }
    // A tap where the button is; true when the button took it. On the start and selection screens
    // the label is the event the button sends.
    bool press(const std::string& label) {
        engine::Point p;
        engine::DisplayObjectPtr button = findButton(label);
        if (button) {
            p = button->localToGlobal({PlaceholderButton::WIDTH / 2, PlaceholderButton::HEIGHT / 2});
        } else if ((button = drawnTarget(label))) {
            // The end screen restarts once the heart has gone.
            if (auto end = std::dynamic_pointer_cast<EndUI>(topScreen()); end && label == "restart") {
                auto sent = std::make_shared<bool>(false);
                auto c = end->addEventListener(
                    "restart", [sent](engine::Event&) { *sent = true; }, false, 1);
                const bool took = tapOn(button);
                for (int frames = 0; took && !*sent && frames < 600; ++frames) runtime->advanceFrames(1);
                c.disconnect();
                return *sent;
            }
            // The pause menu's replay asks first; the hands say yes.
            if (auto menu = std::dynamic_pointer_cast<StopMenuUI>(topScreen()); menu && label == "replay") {
                if (!tapOn(button) || !menu->replayPopUp()) return false;
                return tapOn(menu->replayPopUp().clip->getChildByName("btn_yes"));
            }
            const auto b = button->getBounds(&runtime->stage());
            p = {b.x + b.width / 2, b.y + b.height / 2};
        } else {
            return pressOnScreen(label);
        }
        auto hit = std::make_shared<bool>(false);
        // A cover laid over a screen is the screen's child: a press on it is no press of the screen.
        auto c = button->addEventListener(
            engine::MouseEvent::CLICK, [hit](engine::Event& e) { *hit = !dynamic_cast<BlackCover*>(e.target()); },
            false, 1);
        runtime->click(p.x, p.y);
        c.disconnect();
        advance(1);
        return *hit;
    }
    // A tap on the middle of `target` as the stage shows it; true when `target` took it.
    bool tapOn(const engine::DisplayObjectPtr& target) {
        const bool hit = clickMiddle(*runtime, target);
        advance(1);
        return hit;
    }
    // The real start and selection screens: the button that sends the event `label`. The day's reward
    // is claimed first when its panel covers the start screen; "next" on the selection taps the
    // current card and waits for the heart to go; the game asked for stays the one the test chose
    // (GameModel::currentGameCode before the tap).
    bool pressOnScreen(const std::string& label) {
        auto& kids = uiLayer().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (std::dynamic_pointer_cast<PlaceholderScreen>(*it)) break;
            if (auto start = std::dynamic_pointer_cast<StartBgUI>(*it)) {
                if (auto panel = start->rewardPanel())
                    if (auto claim = panel->panel()->getChildByName("btn_reward")) tapOn(claim);
                static const std::map<std::string, std::string> names{
                    {"next", "mc_start"}, {"set", "btn_set"}, {"ach", "btn_ach"}, {"shop", "btn_shop"}};
                auto name = names.find(label);
                auto button = name == names.end() ? nullptr : start->back()->getChildByName(name->second);
                return button && tapOn(button);
            }
            if (auto chose = std::dynamic_pointer_cast<ChoseGameUI>(*it)) {
                if (label == "next") {
                    auto next = std::make_shared<bool>(false);
                    const int chosen = model().currentGameCode;
                    auto c = chose->addEventListener(
                        "next",
                        [this, next, chosen](engine::Event&) {
                            *next = true;
                            model().currentGameCode = chosen;
                        },
                        false, 1);
                    auto card = chose->card(model().choseGamePage);
                    const bool took = card && tapOn(card);
                    for (int frames = 0; took && !*next && frames < 600; ++frames) runtime->advanceFrames(1);
                    c.disconnect();
                    return *next;
                }
                auto button = chose->back()->getChildByName(label == "back" ? "btn_back" : "btn_shop_1");
                return (label == "back" || label == "shop") && button && tapOn(button);
            }
        }
        ADD_FAILURE() << "no button \"" << label << "\" on the stage";
        return false;
    }
    void backKey() {
        runtime->pressBack();
        advance(1);
    }
    // The full screen or overlay on top of the screens' layer.
    std::shared_ptr<Screen> topScreen() {
        auto& kids = uiLayer().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (auto s = std::dynamic_pointer_cast<Screen>(*it)) return s;
        return nullptr;
    }
    // Its step name (the overlays: "stopMenu", "help", "timeUp item", "timeUp end"): drawn screens
    // carry it as their name.
    std::string topName() {
        auto s = topScreen();
        return s ? s->name() : std::string("(none)");
    }

    TempDir dir;
    TempDir sounds;
    std::optional<engine::testing::Headless> runtime;
    std::shared_ptr<ZorvikMain> main;
};

}  // namespace zorvik::testing
