/*
 * Forwards an overlay's resume and leave requests to the game module, stacks a dimming cover under
 * its clip, and steps a clip through its timeline so its rasters exist before it is shown.
 */
#include "game/ui/OverlayKit.h"

#include <engine/Art.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/Library.h>

#include "game/layer/BlackCover.h"
#include "game/module/GameModule.h"
#include "game/ui/Screen.h"
#include "main/GlobalVars.h"

namespace zorvik {

void OverlayKit::resumeRound() {
    if (auto& m = GameModule::getInstance().module) m->resume();
}

void OverlayKit::leaveRound() { GameModule::getInstance().closeRound(); }

engine::MovieClipPtr OverlayKit::addCoveredClip(engine::DisplayObjectContainer& overlay, const std::string& linkage,
                                                const std::string& name) {
    // Added before the clip, so the dimming lies under it.
    overlay.addChild(std::make_shared<BlackCover>(COVER_ALPHA));
    auto clip = engine::library().make(linkage);
    if (!name.empty()) clip->setName(name);
    clip->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    overlay.addChild(clip);
    return clip;
}

void OverlayKit::closeAndResume(Screen& overlay) {
    auto keep = overlay.shared_from_this();
    overlay.destroy();
    resumeRound();
}

namespace {
// One frame of every timeline in the tree, parents first, as the stage ticks them.
void tickTree(engine::DisplayObject& o) {
    o.frameTick();
    auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&o);
    if (!c) return;
    // A copy, because a child's tick may add or remove siblings; one taken off by an earlier tick
    // is skipped by the parent check.
    const auto kids = c->children();
    for (const auto& k : kids)
        if (k->parent() == c) tickTree(*k);
}
}  // namespace

void OverlayKit::prepareTimeline(engine::MovieClip& clip, const engine::Matrix& layer) {
    clip.gotoAndPlay(1);
    // Preparing comes before the tick, so frame 1 is covered too.
    for (int f = 1; f <= clip.totalFrames(); ++f) {
        engine::prepareArt(clip, layer * clip.localMatrix());
        tickTree(clip);
    }
}

}  // namespace zorvik
