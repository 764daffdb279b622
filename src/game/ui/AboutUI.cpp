/*
 * Shows one page of a drawn text by building the back clip at the asked frame, with the same
 * builder serving the advance preparation and the screen itself.
 */
#include "game/ui/AboutUI.h"

#include <engine/Art.h>
#include <engine/Library.h>

#include "game/ui/ParentResetMc.h"
#include "game/ui/UiKit.h"

namespace zorvik {

engine::MovieClipPtr AboutUI::makeBack(int page) {
    bindParentResetClips(engine::library());
    auto back = engine::library().make(BACK_CLIP);
    if (auto intro = UiKit::clipAt(*back, "intro")) intro->gotoAndStop(page);
    return back;
}

// The temporary pointer keeps the clip alive until prepareArt returns.
void AboutUI::prepare(const engine::Matrix& layer, int page) { engine::prepareArt(*makeBack(page), layer); }

AboutUI::AboutUI(int page) {
    setName("aboutView");
    back_ = makeBack(page);
    back_->setName("aboutBackMc");
    addChild(back_);
    scope_ += UiKit::onButton(*back_, "btn_back", [this] { dispatchEvent(engine::Event("back")); });
}

void AboutUI::onDestroy() {
    back_.reset();
    removeChildren();
}

}  // namespace zorvik
