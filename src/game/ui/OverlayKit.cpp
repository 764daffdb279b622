#include "game/ui/OverlayKit.h"

#include "game/layer/LayerManger.h"
#include "game/module/GameModule.h"

namespace zorvik {

void OverlayKit::resumeRound() {
    if (auto& m = GameModule::getInstance().module) m->resume();
}

void OverlayKit::leaveRound() {
    auto& runner = GameModule::getInstance();
    if (auto game = runner.module) {
        game->dispose();
        runner.module.reset();
    }
    LayerManger::getInstance().gameLayer()->removeChildren();
}

}  // namespace zorvik
