#include "game/ui/AboutUI.h"

#include <engine/Library.h>

#include "game/ui/ParentResetMc.h"
#include "game/ui/UiKit.h"

namespace zorvik {

AboutUI::AboutUI(int page) {
    bindParentResetClips(engine::library());
    setName("aboutView");
    back_ = engine::library().make(BACK_CLIP);
    back_->setName("aboutBackMc");
    addChild(back_);
    if (auto intro = UiKit::clipAt(*back_, "intro")) intro->gotoAndStop(page);
    scope_ += UiKit::onButton(*back_, "btn_back", [this] { dispatchEvent(engine::Event("back")); });
}

void AboutUI::onDestroy() {
    back_.reset();
    removeChildren();
}

}  // namespace zorvik
