/*
 * Plays the time-up animation once over a cover, watching it frame by frame, and then hands over
 * to the game module. Any destination other than "end" or "item" just closes the overlay.
 */
#include "game/ui/TimeUpUI.h"

#include <engine/Sprite.h>

#include "game/module/GameModule.h"
#include "game/ui/OverlayKit.h"
#include "sound/SoundManager.h"

namespace zorvik {

TimeUpUI::TimeUpUI(std::string goWhere, int state) : goWhere_(std::move(goWhere)), state_(state) {
    setName("timeUp " + goWhere_);
    SoundManager::playGameMusic("", SOUND_TIME_UP);
    anim_ = OverlayKit::addCoveredClip(*this, TIME_UP_CLIP, "timeUpMc");
    anim_->gotoAndPlay(1);
    scope_.onFrame([this] {
        if (!anim_ || !anim_->atLastFrame()) return;
        anim_->stop();
        // The reference keeps the object alive through destroy(), and the copies let the hand-over
        // run without its fields once the overlay is gone.
        auto keep = shared_from_this();
        const std::string goWhere = goWhere_;
        const int state = state_;
        destroy();
        if (goWhere == "end") GameModule::getInstance().disposModule(state);
        else if (goWhere == "item") GameModule::getInstance().addUseItemUI();
    });
}

void TimeUpUI::prepare(const engine::Matrix& layer) {
    // Made as the overlay makes it, on a scratch parent that is never shown.
    auto scratch = std::make_shared<engine::Sprite>();
    // The scratch parent must outlive this call, as it holds the clip being prepared.
    OverlayKit::prepareTimeline(*OverlayKit::addCoveredClip(*scratch, TIME_UP_CLIP), layer);
}

void TimeUpUI::onDestroy() {
    anim_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
