#include "game/ui/HelpUI.h"

#include <engine/Art.h>
#include <engine/Event.h>
#include <engine/Sprite.h>

#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/OverlayKit.h"
#include "main/GlobalVars.h"

namespace zorvik {

namespace {
// The help page of the current game on `overlay`.
engine::MovieClipPtr addPage(engine::DisplayObjectContainer& overlay) {
    auto page = OverlayKit::addCoveredClip(overlay, HelpUI::HELP_CLIP, "helpUIMc");
    page->gotoAndStop(GameModel::getInstance().currentGameCode - GlobalVars::MIN_GAME_CODE + 1);
    return page;
}
}  // namespace

HelpUI::HelpUI() {
    setName("help");
    page_ = addPage(*this);
    scope_ +=
        addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) { OverlayKit::closeAndResume(*this); });
}

void HelpUI::prepare(const engine::Matrix& layer) {
    // Made as the overlay makes it, on a scratch parent that is never shown.
    auto scratch = std::make_shared<engine::Sprite>();
    auto page = addPage(*scratch);
    engine::prepareArt(*page, layer * page->localMatrix());
}

void HelpUI::onDestroy() {
    page_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
