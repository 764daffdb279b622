#include "main/BenchMemoryWalk.h"

#include <engine/Art.h>
#include <engine/Event.h>
#include <engine/Input.h>

#include "game/Game.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/Screen.h"
#include "game/ui/StartBgUI.h"
#include "main/GlobalVars.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {
namespace {

class MemoryWalk {
public:
    static constexpr int PRESS_FRAMES = 18;   // a press every 0.3 s
    static constexpr int HOLD_FRAMES = 3;     // held about 50 ms
    static constexpr int SETTLE_FRAMES = 20;  // a screen comes in before it is touched
    static constexpr int PLAY_FRAMES = 150;   // each round is played 2.5 s
    static constexpr int READ_FRAMES = 90;    // standing still for the memory reading after a pass
    static constexpr int HEARTS = 5;          // topped up before each round: a long walk never runs out

    MemoryWalk(engine::Runtime& runtime, int passes) : runtime_(runtime), passes_(passes) {
        for (auto g : GameXml::getInstance().getXml().children("game"))
            if (std::string(g.attribute("source").as_string()) != "null")
                codes_.push_back(g.attribute("code").as_int());
    }

    void frame() {
        ++frame_;
        if (up_ && frame_ >= upAt_) {
            const engine::Point p = *up_;
            up_.reset();
            runtime_.post([this, p] { runtime_.input().pointerUp(p.x, p.y); });
        }
        const std::string step = GameModel::getInstance().currentStep;
        if (step != step_) {
            if (step_ == "game") ++next_;  // the round is left, one way or the other
            step_ = step;
            std::fprintf(stderr, "bench: step %s\n", step.empty() ? "(none)" : step.c_str());
            waitUntil_ = frame_ + SETTLE_FRAMES;
            if (step == "game") roundFrames_ = 0;
        }
        if (done_ || up_ || frame_ < waitUntil_ || codes_.empty()) return;
        auto top = topScreen();
        if (step == "game") {
            round(top.get());
            return;
        }
        if (!top) return;
        if (step == "animView") {
            tapOn(*top);  // the intro is skipped by a tap on it
        } else if (step == "startView") {
            startScreen(*top);
        } else if (step == "endView" || (step == "choseGameView" && leaving_)) {
            // A round that ended by itself (a fall, a lost duel): back to the start screen.
            leaving_ = step == "endView";
            backKey();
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
        if (next_ == codes_.size()) {  // a pass is over
            next_ = 0;
            std::fprintf(stderr, "bench: pass %d rasters %.1f MiB\n", ++pass_,
                         static_cast<double>(engine::SvgArt::keptBytes()) / 1048576.0);
            if (pass_ >= passes_) {
                std::fprintf(stderr, "bench: walk over\n");
                done_ = true;
            }
            waitUntil_ = frame_ + READ_FRAMES;
            return;
        }
        // The selection opens on the game's card, open as if it had been reached.
        const int code = codes_[next_];
        GameModel& model = GameModel::getInstance();
        model.choseGamePage = GameXml::getInstance().cardIndex(code);
        Game::getInstance().userData().writeMissionState(code - GlobalVars::MIN_GAME_CODE, 1);
        Game::getInstance().userData().writeCanPlayCount(HEARTS);
        if (auto button = start->back()->getChildByName("mc_start")) tapOn(*button);
    }

    void round(Screen* top) {
        const std::string name = top ? top->name() : "";
        if (name == "help") {
            tapOn(*top);
            return;
        }
        if (name == "stopMenu") {
            // Played long enough: to the start screen, which ends the round; else a press that
            // landed on the pause button, and back to the round.
            const bool leave = roundFrames_ >= PLAY_FRAMES;
            if (auto button = top->getChildByName(leave ? "stopMenuMc.btn_4" : "stopMenuMc.btn_1")) tapOn(*button);
            return;
        }
        if (top) return;  // an overlay of the round's own (time added, say) plays out
        if (++roundFrames_ >= PLAY_FRAMES) {
            backKey();  // the pause menu
            return;
        }
        if (roundFrames_ % PRESS_FRAMES != 0) return;
        // Spread-out places on the board, clear of the top bar.
        press(Game::getInstance().localToGlobal({next(60, 1220), next(170, 770)}));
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

    void backKey() {
        runtime_.post([this] {
            runtime_.input().keyDown(engine::Keyboard::BACK);
            runtime_.input().keyUp(engine::Keyboard::BACK);
        });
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

    double next(int lo, int hi) {
        rng_ ^= rng_ << 13, rng_ ^= rng_ >> 7, rng_ ^= rng_ << 17;
        return lo + static_cast<double>(rng_ % static_cast<uint64_t>(hi - lo));
    }

    engine::Runtime& runtime_;
    const int passes_;
    std::vector<int> codes_;
    size_t next_ = 0;
    int pass_ = 0;
    bool done_ = false, leaving_ = false;
    std::string step_ = "(start)";
    uint64_t frame_ = 0, waitUntil_ = 0, upAt_ = 0, roundFrames_ = 0;
    std::optional<engine::Point> up_;
    uint64_t rng_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace

void startMemoryWalk(engine::Runtime& runtime, int passes) {
    auto walk = std::make_shared<MemoryWalk>(runtime, passes);
    // The hook lives as long as the runtime, and the walk with it.
    runtime.onFrame([walk] { walk->frame(); });
}

}  // namespace zorvik
