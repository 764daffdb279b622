/*
 * Turns a benchmark player's decisions into queued pointer and key input, paced by a frame
 * counter. beginFrame must run once a frame, before waiting() is asked, because it moves that
 * counter on and lifts a press that is due. press, tapOn and backKey post their input to the
 * runtime rather than acting at once, and the posted calls use this object, so it has to outlive
 * them.
 */
#include "main/BenchWalk.h"

#include <engine/Event.h>
#include <engine/Input.h>

#include "game/Game.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/LoginRewardUI.h"
#include "game/ui/StartBgUI.h"
#include "main/GlobalVars.h"

#include <algorithm>
#include <cstdio>

namespace zorvik {

std::string BenchWalk::beginFrame(bool& changed) {
    ++frame_;
    if (up_ && frame_ >= upAt_) {
        const engine::Point p = *up_;
        up_.reset();
        runtime_.post([this, p] { runtime_.input().pointerUp(p.x, p.y); });
    }
    const std::string step = GameModel::getInstance().currentStep;
    changed = step != step_;
    if (changed) {
        step_ = step;
        std::fprintf(stderr, "bench: step %s\n", step.empty() ? "(none)" : step.c_str());
        waitFrames(settleFrames_);
    }
    return step;
}

std::shared_ptr<Screen> BenchWalk::topScreen() {
    auto& kids = LayerManger::getInstance().uiLayer()->children();
    // Walked from the last child back, since later children are drawn over earlier ones; children
    // that are not screens are passed over.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto s = std::dynamic_pointer_cast<Screen>(*it)) return s;
    return nullptr;
}

void BenchWalk::tapOn(const engine::DisplayObject& target) {
    const auto b = target.getBounds(&runtime_.stage());
    press({b.x + b.width / 2, b.y + b.height / 2});
    // With 20 settle frames, a tap at frame 100 is lifted at 103 and waiting() holds until 120.
    waitFrames(settleFrames_);
}

void BenchWalk::press(engine::Point p) {
    runtime_.post([this, p] {
        runtime_.input().pointerMove(p.x, p.y);
        runtime_.input().pointerDown(p.x, p.y);
    });
    up_ = p;
    upAt_ = frame_ + HOLD_FRAMES;
}

void BenchWalk::backKey() {
    runtime_.post([this] {
        runtime_.input().keyDown(engine::Keyboard::BACK);
        runtime_.input().keyUp(engine::Keyboard::BACK);
    });
    waitFrames(settleFrames_);
}

// True means the panel is showing, even if its button was not found, so callers leave the start
// screen beneath it alone.
bool BenchWalk::claimReward(StartBgUI& start) {
    auto panel = start.rewardPanel();
    if (!panel) return false;
    if (auto claim = panel->panel()->getChildByName("btn_reward")) tapOn(*claim);
    return true;
}

void BenchWalk::toCard(StartBgUI& start, int code) {
    // A negative card index falls back to page 0.
    GameModel::getInstance().choseGamePage = std::max(0, GameXml::getInstance().cardIndex(code));
    Game::getInstance().userData().writeMissionState(code - GlobalVars::MIN_GAME_CODE, 1);
    if (auto button = start.back()->getChildByName("mc_start")) tapOn(*button);
}

void BenchWalk::onPauseMenu(Screen& menu, bool leave) {
    // The menu's buttons sit inside its drawn panel.
    if (auto button = menu.getChildByName(leave ? "stopMenuMc.btn_4" : "stopMenuMc.btn_1")) tapOn(*button);
}

}  // namespace zorvik
