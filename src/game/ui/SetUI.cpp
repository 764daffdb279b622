/*
 * Turns button presses on one library clip into plain events or sound switch flips. Both switches
 * are drawn from the state SoundManager holds, once when built and again after a flip, so this
 * screen keeps no copy of it.
 */
#include "game/ui/SetUI.h"

#include <engine/Library.h>
#include <engine/Stage.h>

#include "game/ui/SoundSwitches.h"
#include "game/ui/UiKit.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

namespace zorvik {

SetUI::SetUI() {
    setName("setView");
    back_ = engine::library().make(BACK_CLIP);
    back_->setName("setBackMc");
    addChild(back_);
    scope_ += UiKit::onButton(*back_, "btn_back", [this] { send("back"); });
    scope_ += UiKit::onButton(*back_, "btn_anim", [this] { send("anim"); });
    scope_ += UiKit::onButton(*back_, "btn_info", [this] { send("info"); });
    scope_ += UiKit::onButton(*back_, "btn_team", [this] { send("team"); });
    // shared_from_this() is called at the press, not here: a constructor has no shared owner yet.
    // Without a stage the focus is left alone.
    auto focusHere = [this] {
        if (GlobalVars::stage) GlobalVars::stage->setFocus(shared_from_this());
    };
    // The press sound comes first, so it sounds only while effects are on.
    scope_ += UiKit::onButton(*back_, "btn_music", [this, focusHere] {
        SoundSwitches::flipEffects();
        redrawSwitches();
        focusHere();
    });
    scope_ += UiKit::onButton(*back_, "btn_bg_music", [this, focusHere] {
        SoundSwitches::flipMusic();
        redrawSwitches();
        focusHere();
    });
    redrawSwitches();
}

void SetUI::redrawSwitches() {
    if (auto b = UiKit::clipAt(*back_, "btn_music"))
        b->gotoAndStop(SoundSwitches::frameOf(SoundManager::gameMusicState()));
    if (auto b = UiKit::clipAt(*back_, "btn_bg_music"))
        b->gotoAndStop(SoundSwitches::frameOf(SoundManager::bgMusicState()));
}

void SetUI::send(const char* type) { dispatchEvent(engine::Event(type)); }

// destroy() has already cleared scope_, so the button listeners are gone before the clip is.
void SetUI::onDestroy() {
    back_.reset();
    removeChildren();
}

}  // namespace zorvik
