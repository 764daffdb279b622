#include "game/ui/LoadUI.h"

#include "game/model/GameModel.h"
#include "main/GlobalVars.h"

#include <engine/Stage.h>

namespace zorvik {

LoadUI::LoadUI() {
    GameModel::getInstance().currentStep = "";
    auto sheet = std::make_shared<engine::Sprite>();
    sheet->graphics().beginFill(0x000000, 0);
    sheet->graphics().drawRect(0, 0, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT);
    sheet->graphics().endFill();
    addChild(sheet);
    // A box as wide as the stage with centred text keeps any message centred.
    t = std::make_shared<engine::TextField>();
    t->setFormat({TEXT_SIZE, false, 0xFFFFFF, engine::TextAlign::Center});
    const double lineBox = TEXT_SIZE * engine::TextField::LINE_EMS + 2 * engine::TextField::GUTTER;
    t->setBoxSize(GlobalVars::BACK_WIDTH, lineBox);
    t->setPosition(0, (GlobalVars::BACK_HEIGHT - lineBox) / 2);
    t->setText(LOADING_TEXT);
    addChild(t);
    // The sheet takes the presses for the whole cover.
    setMouseChildren(false);
}

void LoadUI::distory() {
    if (auto* s = stage())
        if (auto p = parentPtr()) s->setFocus(p);
    GameModel::getInstance().currentStep = "startView";
    removeChildren();
}

}  // namespace zorvik
