#include "game/ui/HelpUI.h"

#include <engine/Event.h>
#include <engine/Library.h>

#include "game/layer/BlackCover.h"
#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/OverlayKit.h"
#include "main/GlobalVars.h"

namespace zorvik {

HelpUI::HelpUI() {
    setName("help");
    addChild(std::make_shared<BlackCover>(OverlayKit::COVER_ALPHA));
    page_ = engine::library().make(HELP_CLIP);
    page_->setName("helpUIMc");
    page_->gotoAndStop(GameModel::getInstance().currentGameCode - GlobalVars::MIN_GAME_CODE + 1);
    page_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    addChild(page_);
    scope_ += addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
        auto keep = shared_from_this();
        destroy();
        OverlayKit::resumeRound();
    });
}

void HelpUI::onDestroy() {
    page_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
