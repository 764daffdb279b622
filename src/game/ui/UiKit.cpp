#include "game/ui/UiKit.h"

#include <engine/Event.h>
#include <engine/Tween.h>

#include "sound/SoundManager.h"

namespace zorvik {

void UiKit::playButtonSound() { SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1); }

engine::Connection UiKit::onClick(const engine::DisplayObjectPtr& target, std::function<void()> fn, bool sound) {
    if (!target) return {};
    return target->addEventListener(engine::MouseEvent::CLICK, [fn = std::move(fn), sound](engine::Event&) {
        if (sound) playButtonSound();
        fn();
    });
}

engine::Connection UiKit::onButton(const engine::DisplayObjectContainer& host, std::string_view path,
                                   std::function<void()> fn, bool sound) {
    return onClick(host.getChildByName(path), std::move(fn), sound);
}

void UiKit::popIn(engine::Scope& scope, const engine::DisplayObjectPtr& clip, double seconds) {
    if (!clip) return;
    clip->setScale(0);
    scope.tween(clip, seconds, {{"scaleX", 1}, {"scaleY", 1}});
}

void UiKit::showAch(const std::shared_ptr<engine::MovieClip>& clip, int code) {
    if (clip) clip->gotoAndStop(achLabel(code));
}

std::shared_ptr<engine::MovieClip> UiKit::clipAt(const engine::DisplayObjectContainer& host, std::string_view path) {
    return std::dynamic_pointer_cast<engine::MovieClip>(host.getChildByName(path));
}

}  // namespace zorvik
