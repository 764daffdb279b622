#include "game/module/RoundPopUp.h"

#include <engine/Event.h>
#include <engine/Library.h>

#include "game/layer/BlackCover.h"
#include "game/ui/OverlayKit.h"

namespace zorvik {

RoundPopUp::RoundPopUp(const std::string& linkage, double coverAlpha) {
    const auto dot = linkage.rfind('.');
    setName(dot == std::string::npos ? linkage : linkage.substr(dot + 1));
    addChild(std::make_shared<BlackCover>(coverAlpha));
    clip_ = makeClip(linkage);
    addChild(clip_);
}

engine::MovieClipPtr RoundPopUp::makeClip(const std::string& linkage) {
    auto clip = engine::library().make(linkage);
    clip->setPosition(CENTRE_X, CENTRE_Y);
    return clip;
}

engine::MovieClipPtr RoundPopUp::prepare(const std::string& linkage, const engine::Matrix& layer) {
    auto clip = makeClip(linkage);
    OverlayKit::prepareTimeline(*clip, layer);
    return clip;
}

RoundPopUp::~RoundPopUp() { scope_.clear(); }

engine::MovieClipPtr RoundPopUp::button(const std::string& name) const { return clip_->child<engine::MovieClip>(name); }

void RoundPopUp::onClick(const std::string& name, std::function<void()> fn) {
    auto target = clip_->getChildByName(name);
    if (!target) return;
    // The button is what a press lands on, whichever of its pictures lies under the finger, so a
    // press and its release meet on the same object even when the pressed look rebuilds the button.
    if (auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(target))
        container->setMouseChildren(false);
    scope_ += target->addEventListener(engine::MouseEvent::CLICK, [this, fn = std::move(fn)](engine::Event&) {
        if (!answering_) return;
        // The answer may close this pop-up and drop the last reference to it.
        auto keep = shared_from_this();
        fn();
    });
}

void RoundPopUp::pressLook(const std::string& name) {
    auto b = button(name);
    if (!b) return;
    b->gotoAndStop(1);
    std::weak_ptr<engine::MovieClip> weak = b;
    auto look = [this, weak](int frame) {
        return [this, weak, frame](engine::Event&) {
            if (!answering_) return;
            if (auto btn = weak.lock()) btn->gotoAndStop(frame);
        };
    };
    scope_ += b->addEventListener(engine::MouseEvent::MOUSE_DOWN, look(2));
    scope_ += b->addEventListener(engine::MouseEvent::MOUSE_UP, look(1));
    scope_ += b->addEventListener(engine::MouseEvent::MOUSE_OUT, look(1));
}

void RoundPopUp::grow(double seconds) {
    clip_->setScale(0);
    engine::Tween::killTweensOf(clip_.get());
    scope_.tween(clip_, seconds, {{"scaleX", 1}, {"scaleY", 1}});
}

void RoundPopUp::mute() { answering_ = false; }

void RoundPopUp::close() {
    answering_ = false;
    scope_.clear();
    removeFromParent();
}

}  // namespace zorvik
