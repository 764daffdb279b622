#include "game/ui/ParentResetMc.h"

#include <memory>

namespace zorvik {

namespace {

engine::MovieClip* holder(engine::MovieClip& clip) { return dynamic_cast<engine::MovieClip*>(clip.parent()); }

}  // namespace

ParentResetMc::ParentResetMc() {
    addFrameScript(RESET_FRAME, [this] {
        // The holder's frame 1 may not hold this clip: keep it alive to the end of its own script.
        auto keep = shared_from_this();
        if (auto* p = holder(*this)) p->gotoAndPlay(1);
    });
}

ParentResetStopMc::ParentResetStopMc() {
    addFrameScript(RESET_FRAME, [this] {
        auto keep = shared_from_this();
        stop();
        if (auto* p = holder(*this)) p->gotoAndStop(1);
    });
}

void bindParentResetClips(engine::Library& library) {
    if (!library.isBound(ParentResetMc::LINKAGE)) library.bind<ParentResetMc>(ParentResetMc::LINKAGE);
    if (!library.isBound(ParentResetStopMc::LINKAGE)) library.bind<ParentResetStopMc>(ParentResetStopMc::LINKAGE);
}

}  // namespace zorvik
