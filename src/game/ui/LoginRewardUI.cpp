/*
 * Shows one position of the reward cycle and reports its reward through the callback; the panel
 * itself grants nothing. The constructor does all the work, and the day it stores picks both the
 * lit tile and the REWARDS entry.
 */
#include "game/ui/LoginRewardUI.h"

#include <engine/Event.h>
#include <engine/Library.h>

#include "main/GlobalVars.h"

#include <string>

namespace zorvik {

// Keeps every later REWARDS[day_] in range: 6 stays 6, while 7 or -1 becomes 0.
int LoginRewardUI::position(int day) { return day >= 0 && day < CYCLE ? day : 0; }

LoginRewardUI::LoginRewardUI(int day, Callback callback) : day_(position(day)), callback_(std::move(callback)) {
    panel_ = engine::library().make("com.mc.loginRewardMc");
    panel_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    addChild(panel_);
    for (int i = 0; i < CYCLE; ++i) {
        // With day_ 2, tiles 1 and 2 show frame 1, tile 3 frame 2, and tiles 4 to 7 frame 3.
        if (auto tile = panel_->child<engine::MovieClip>("reward_" + std::to_string(i + 1)))
            tile->gotoAndStop(i == day_ ? 2 : i > day_ ? 3 : 1);
    }
    if (auto btn = panel_->getChildByName("btn_reward")) {
        connections_ += btn->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
            // One claim per panel, even if a second click arrives before the owner removes it.
            connections_.clear();
            if (callback_) callback_(REWARDS[day_].kind, REWARDS[day_].amount);
        });
    }
}

}  // namespace zorvik
