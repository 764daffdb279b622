#pragma once
// The intro: the drawn animation `startAnim` centred on the stage. It sends "back" when the
// animation reaches its last frame (where it stops) and at every click anywhere on the screen; the
// screen flow acts on the first of them.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "game/ui/Screen.h"

namespace zorvik {

class AnimationUI : public Screen {
public:
    static constexpr const char* ANIM_CLIP = "com.mc.startAnim";
    AnimationUI();

    const engine::MovieClipPtr& anim() const { return anim_; }

private:
    void onDestroy() override;
    engine::MovieClipPtr anim_;
    bool ended_ = false;
};

}  // namespace zorvik
