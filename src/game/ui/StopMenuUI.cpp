/*
 * Runs the pause menu and its two possible pop-ups. Continue closes the overlay, the switches flip
 * in place, and replay first asks or, without hearts, offers the shop. Menu listeners live in
 * scope_ for as long as the menu does, while those of a pop-up live in popUpButtons_, so they can
 * be dropped on their own. Replaying and leaving both end in destroy().
 */
#include "game/ui/StopMenuUI.h"

#include <engine/Stage.h>

#include "game/layer/BlackCover.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/OverlayKit.h"
#include "game/ui/SoundSwitches.h"
#include "game/ui/manager/UIManager.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

namespace zorvik {

StopMenuUI::StopMenuUI() {
    setName("stopMenu");
    menu_ = OverlayKit::addCoveredClip(*this, MENU_CLIP, "stopMenuMc");
    scope_ += UiKit::onButton(*menu_, "btn_1", [this] { OverlayKit::closeAndResume(*this); });
    scope_ += UiKit::onButton(*menu_, "btn_2", [this] { askReplay(); });
    scope_ += UiKit::onButton(*menu_, "btn_3", [this] { leaveFor([] { UIManager::getInstance().addChoseGameUI(); }); });
    scope_ += UiKit::onButton(*menu_, "btn_4", [this] { leaveFor([] { UIManager::getInstance().addStartBg(); }); });
    scope_ += UiKit::onButton(*menu_, "btn_5", [this] {
        SoundSwitches::flipMusic();
        redrawSwitches();
        focusLayer();
    });
    scope_ += UiKit::onButton(*menu_, "btn_6", [this] {
        SoundSwitches::flipEffects();
        redrawSwitches();
        focusLayer();
    });
    redrawSwitches();
    hearts_ = std::make_shared<CanPlayCountUI>();
}

void StopMenuUI::redrawSwitches() {
    if (auto b = UiKit::clipAt(*menu_, "btn_5")) b->gotoAndStop(SoundSwitches::frameOf(SoundManager::bgMusicState()));
    if (auto b = UiKit::clipAt(*menu_, "btn_6")) b->gotoAndStop(SoundSwitches::frameOf(SoundManager::gameMusicState()));
}

// Gives keyboard focus back to the UI layer after a switch was clicked.
void StopMenuUI::focusLayer() {
    if (GlobalVars::stage) GlobalVars::stage->setFocus(LayerManger::getInstance().uiLayer());
}

void StopMenuUI::askReplay() {
    // One pop-up at a time: a second request while either is open changes nothing.
    if (replay_ || notEnough_) return;
    popUpButtons_.clear();
    if (GameModel::getInstance().userVo.canPlayCount > 0) {
        // The replay question grows at once and its buttons make no sound.
        replay_ = UiKit::openPopUp(scope_, *this, REPLAY_POP, 0);
        UiKit::closeOnRefusal(popUpButtons_, replay_, false);
        popUpButtons_ += UiKit::onButton(
            *replay_.clip, "btn_yes", [this] { replay(); }, false);
        return;
    }
    notEnough_ = UiKit::openPopUp(scope_, *this, NOT_ENOUGH_POP);
    UiKit::closeOnRefusal(popUpButtons_, notEnough_);
    popUpButtons_ += UiKit::onButton(*notEnough_.clip, "btn_yes",
                                     [this] { leaveFor([] { UIManager::getInstance().addShopUI(); }); });
}

void StopMenuUI::replay() {
    // Holds a reference until the function returns, since destroy() may drop the others.
    auto keep = shared_from_this();
    popUpButtons_.clear();
    replay_.close();
    // Spends the heart that askReplay() found before the round restarts.
    hearts_->addCount(-1);
    auto& runner = GameModule::getInstance();
    if (auto game = runner.module) {
        // The old round is disposed before moduleStart() begins the next; the local pointer keeps
        // the module alive for the fade.
        game->dispose();
        runner.moduleStart();
        if (auto shown = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(game))
            BlackCover::fade(*shown, 1, 0, REPLAY_FADE_SECONDS);
    }
    destroy();
}

// A plain function pointer, so the lambdas passed in can capture nothing and do not depend on this
// menu. The round is left first, then the new screen opens, and the menu goes last.
void StopMenuUI::leaveFor(void (*open)()) {
    auto keep = shared_from_this();
    OverlayKit::leaveRound();
    open();
    destroy();
}

void StopMenuUI::onDestroy() {
    popUpButtons_.clear();
    // The widget was never added as a child, so removeChildren() would not reach it.
    if (hearts_) hearts_->destroy();
    hearts_.reset();
    replay_.close();
    notEnough_.close();
    menu_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
