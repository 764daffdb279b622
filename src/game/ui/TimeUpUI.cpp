#include "game/ui/TimeUpUI.h"

#include <engine/Library.h>

#include "game/layer/BlackCover.h"
#include "game/module/GameModule.h"
#include "game/ui/OverlayKit.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

namespace zorvik {

TimeUpUI::TimeUpUI(std::string goWhere, int state) : goWhere_(std::move(goWhere)), state_(state) {
    setName("timeUp " + goWhere_);
    SoundManager::playGameMusic("", SOUND_TIME_UP);
    addChild(std::make_shared<BlackCover>(OverlayKit::COVER_ALPHA));
    anim_ = makeAnim();
    anim_->gotoAndPlay(1);
    addChild(anim_);
    scope_.onFrame([this] {
        if (!anim_ || !anim_->atLastFrame()) return;
        anim_->stop();
        auto keep = shared_from_this();
        const std::string goWhere = goWhere_;
        const int state = state_;
        destroy();
        if (goWhere == "end") GameModule::getInstance().disposModule(state);
        else if (goWhere == "item") GameModule::getInstance().addUseItemUI();
    });
}

engine::MovieClipPtr TimeUpUI::makeAnim() {
    auto anim = engine::library().make(TIME_UP_CLIP);
    anim->setName("timeUpMc");
    anim->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    return anim;
}

void TimeUpUI::prepare(const engine::Matrix& layer) { OverlayKit::prepareTimeline(*makeAnim(), layer); }

void TimeUpUI::onDestroy() {
    anim_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
