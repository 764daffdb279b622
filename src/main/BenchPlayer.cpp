#include "main/BenchPlayer.h"

#include <engine/Input.h>

#include "game/Game.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/Screen.h"
#include "game/ui/StartBgUI.h"
#include "main/BenchCounts.h"
#include "main/BenchMemoryWalk.h"
#include "main/GlobalVars.h"
#include "main/players/RoundPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace zorvik {
namespace {

class BenchPlayer {
public:
    // Frames a screen is left to come in before it is touched, and between two touches on the way.
    static constexpr int SETTLE_FRAMES = 45;
    static constexpr int HOLD_FRAMES = 3;  // a press lasts about 50 ms

    BenchPlayer(engine::Runtime& runtime, int code) : runtime_(runtime), code_(code) {}

    void frame() {
        ++frame_;
        if (up_ && frame_ >= upAt_) {
            const engine::Point p = *up_;
            up_.reset();
            runtime_.post([this, p] { runtime_.input().pointerUp(p.x, p.y); });
        }
        const std::string step = GameModel::getInstance().currentStep;
        if (step != step_) {
            step_ = step;
            std::fprintf(stderr, "bench: step %s\n", step.empty() ? "(none)" : step.c_str());
            waitUntil_ = frame_ + SETTLE_FRAMES;
        }
        if (code_ == 0 || up_ || frame_ < waitUntil_) return;
        auto top = topScreen();
        if (step == "game") {
            round(top.get());  // no screen over the round while it runs
            return;
        }
        if (!top) return;
        if (step == "animView") {
            tapOn(*top);  // the intro is skipped by a tap on it
        } else if (step == "startView") {
            startScreen(*top);
        } else if (step == "choseGameView") {
            if (auto chose = std::dynamic_pointer_cast<ChoseGameUI>(top))
                if (auto card = chose->card(GameModel::getInstance().choseGamePage)) tapOn(*card);
        }
    }

private:
    void startScreen(Screen& top) {
        auto start = dynamic_cast<StartBgUI*>(&top);
        if (!start) return;
        if (auto panel = start->rewardPanel()) {
            if (auto claim = panel->panel()->getChildByName("btn_reward")) tapOn(*claim);
            return;
        }
        // The selection opens on the game's card, open as if it had been reached.
        GameModel& model = GameModel::getInstance();
        model.choseGamePage = std::max(0, GameXml::getInstance().cardIndex(code_));
        Game::getInstance().userData().writeMissionState(code_ - GlobalVars::MIN_GAME_CODE, 1);
        if (auto button = start->back()->getChildByName("mc_start")) tapOn(*button);
    }

    void round(Screen* top) {
        const std::string name = top ? top->name() : "";
        if (name == "help") {
            tapOn(*top);
            return;
        }
        if (name == "stopMenu") {  // a press that landed on the pause button: back to the round
            if (auto resume = top->getChildByName("btn_1")) tapOn(*resume);
            return;
        }
        if (top) {  // the time-up and what follows it
            if (player_) player_->letGo();
            if (announced_ && !over_)
                std::fprintf(stderr, "bench: round over, score %d\n", GameModel::getInstance().gameScore);
            over_ = true;
            return;
        }
        if (over_) return;
        if (!player_) player_ = players::makeRoundPlayer(runtime_, code_);
        if (!player_) return;
        if (!announced_) {
            announced_ = true;
            std::fprintf(stderr, "bench: round\n");
        }
        // The game's scripted player, the one its scenario test plays with.
        player_->frame();
    }

    static std::shared_ptr<Screen> topScreen() {
        auto& kids = LayerManger::getInstance().uiLayer()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (auto s = std::dynamic_pointer_cast<Screen>(*it)) return s;
        return nullptr;
    }

    void tapOn(const engine::DisplayObject& target) {
        const auto b = target.getBounds(&runtime_.stage());
        press({b.x + b.width / 2, b.y + b.height / 2});
        waitUntil_ = frame_ + SETTLE_FRAMES;
    }

    void press(engine::Point p) {
        runtime_.post([this, p] {
            runtime_.input().pointerMove(p.x, p.y);
            runtime_.input().pointerDown(p.x, p.y);
        });
        up_ = p;
        upAt_ = frame_ + HOLD_FRAMES;
    }

    engine::Runtime& runtime_;
    const int code_;
    std::string step_ = "(start)";
    uint64_t frame_ = 0, waitUntil_ = 0, upAt_ = 0;
    std::optional<engine::Point> up_;
    bool announced_ = false, over_ = false;
    std::unique_ptr<players::RoundPlayer> player_;
};

}  // namespace

void startBenchPlayer(engine::Runtime& runtime, const std::string& what) {
    reportFrameCounts(runtime);
    if (what.rfind("memory:", 0) == 0) return startMemoryWalk(runtime, std::atoi(what.c_str() + 7));
    const int code = what == "watch" ? 0 : std::atoi(what.c_str());
    auto player = std::make_shared<BenchPlayer>(runtime, code);
    // The hook lives as long as the runtime, and the player with it.
    runtime.onFrame([player] { player->frame(); });
}

}  // namespace zorvik
