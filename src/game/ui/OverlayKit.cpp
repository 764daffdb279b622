#include "game/ui/OverlayKit.h"

#include <engine/Art.h>
#include <engine/DisplayObjectContainer.h>

#include "game/module/GameModule.h"

namespace zorvik {

void OverlayKit::resumeRound() {
    if (auto& m = GameModule::getInstance().module) m->resume();
}

void OverlayKit::leaveRound() { GameModule::getInstance().closeRound(); }

namespace {
// One frame of every timeline in the tree, parents first, as the stage ticks them.
void tickTree(engine::DisplayObject& o) {
    o.frameTick();
    auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&o);
    if (!c) return;
    const auto kids = c->children();
    for (const auto& k : kids)
        if (k->parent() == c) tickTree(*k);
}
}  // namespace

void OverlayKit::prepareTimeline(engine::MovieClip& clip, const engine::Matrix& layer) {
    clip.gotoAndPlay(1);
    for (int f = 1; f <= clip.totalFrames(); ++f) {
        engine::prepareArt(clip, layer * clip.localMatrix());
        tickTree(clip);
    }
}

}  // namespace zorvik
