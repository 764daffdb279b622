#include "game/ui/OverlayKit.h"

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

}  // namespace zorvik
