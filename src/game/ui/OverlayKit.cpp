#include "game/ui/OverlayKit.h"

#include "game/module/GameModule.h"

namespace zorvik {

void OverlayKit::resumeRound() {
    if (auto& m = GameModule::getInstance().module) m->resume();
}

void OverlayKit::leaveRound() { GameModule::getInstance().closeRound(); }

}  // namespace zorvik
