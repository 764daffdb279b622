#include "game/ui/AnimationUI.h"

#include <engine/Event.h>
#include <engine/Library.h>

#include "game/ui/ParentResetMc.h"
#include "game/ui/UiKit.h"
#include "main/GlobalVars.h"

namespace zorvik {

AnimationUI::AnimationUI() {
    setName("animView");
    bindParentResetClips(engine::library());
    // A clear backing takes the taps wherever the animation leaves the stage unpainted.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT);
    anim_ = engine::library().make(ANIM_CLIP);
    anim_->setName("startAnim");
    anim_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    addChild(anim_);
    scope_.onFrame([this] {
        if (ended_ || !anim_ || !anim_->atLastFrame()) return;
        ended_ = true;
        anim_->stop();
        dispatchEvent(engine::Event("back"));
    });
    // Taps on the intro itself; a cover the screen flow lays over it while it fades takes them.
    scope_ += addEventListener(engine::MouseEvent::CLICK, [this](engine::Event& e) {
        auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
        if (target != this && !(anim_ && anim_->contains(target))) return;
        dispatchEvent(engine::Event("back"));
    });
}

void AnimationUI::onDestroy() {
    anim_.reset();
    removeChildren();
}

}  // namespace zorvik
