/*
 * Supplies the button and pop-up handling used by the screens. Listeners and tweens are returned
 * or put into the caller's own Connections or Scope, so the calling screen decides how long they
 * last.
 */
#include "game/ui/UiKit.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Tween.h>

#include "game/layer/BlackCover.h"
#include "game/ui/OverlayKit.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

namespace zorvik {

void UiKit::playButtonSound() { SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1); }

engine::Connection UiKit::onClick(const engine::DisplayObjectPtr& target, std::function<void()> fn, bool sound) {
    // A null target yields an empty connection, which lets onButton() pass on a failed lookup
    // unchecked.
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
    // Set at once, so the clip is not seen at full size before the tween starts.
    clip->setScale(0);
    scope.tween(clip, seconds, {{"scaleX", 1}, {"scaleY", 1}});
}

// `pop` must already be open, as its clip is dereferenced here. Both arguments are captured by
// reference and must outlive the listeners and the returned function; StopMenuUI passes its own
// fields.
std::function<void()> UiKit::closeOnRefusal(engine::Connections& buttons, PopUp& pop, bool sound) {
    auto close = [&buttons, &pop] {
        buttons.clear();
        pop.close();
    };
    buttons += onButton(*pop.clip, "btn_no", close, sound);
    buttons += onButton(*pop.clip, "btn_close", close, sound);
    return close;
}

UiKit::PopUp UiKit::openPopUp(engine::Scope& scope, engine::DisplayObjectContainer& layer, const std::string& linkage,
                              double growSeconds) {
    PopUp p;
    p.holder = std::make_shared<engine::Sprite>();
    // Added before the clip, so the cover lies beneath it.
    p.holder->addChild(std::make_shared<BlackCover>(OverlayKit::COVER_ALPHA));
    p.clip = engine::library().make(linkage);
    p.clip->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    p.holder->addChild(p.clip);
    layer.addChild(p.holder);
    // With 0 the clip keeps its scale, and the caller may run popIn() itself.
    if (growSeconds > 0) popIn(scope, p.clip, growSeconds);
    return p;
}

void UiKit::showAch(const std::shared_ptr<engine::MovieClip>& clip, int code) {
    if (clip) clip->gotoAndStop(achLabel(code));
}

std::shared_ptr<engine::MovieClip> UiKit::clipAt(const engine::DisplayObjectContainer& host, std::string_view path) {
    return std::dynamic_pointer_cast<engine::MovieClip>(host.getChildByName(path));
}

}  // namespace zorvik
