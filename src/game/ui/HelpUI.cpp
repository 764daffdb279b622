#include "game/ui/HelpUI.h"

#include <engine/Event.h>

#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/OverlayKit.h"
#include "main/GlobalVars.h"

namespace zorvik {

HelpUI::HelpUI() {
    setName("help");
    page_ = OverlayKit::addCoveredClip(*this, HELP_CLIP, "helpUIMc");
    page_->gotoAndStop(GameModel::getInstance().currentGameCode - GlobalVars::MIN_GAME_CODE + 1);
    scope_ +=
        addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) { OverlayKit::closeAndResume(*this); });
}

void HelpUI::onDestroy() {
    page_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
