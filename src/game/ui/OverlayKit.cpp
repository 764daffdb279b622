#include "game/ui/OverlayKit.h"

#include "game/layer/LayerManger.h"
#include "game/module/GameModule.h"

namespace zorvik {

void OverlayKit::resumeRound() {
    if (auto& m = GameModule::getInstance().module) m->resume();
}

void OverlayKit::leaveRound() {
    auto& runner = GameModule::getInstance();
    auto game = runner.module;
    if (game) game->dispose();
    LayerManger::getInstance().gameLayer()->removeChildren();
    runner.module.reset();
}

}  // namespace zorvik
