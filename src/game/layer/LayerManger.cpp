#include "game/layer/LayerManger.h"

namespace zorvik {

void LayerManger::initLayer(engine::DisplayObjectContainer& root) {
    backLayer_->setName("backLayer");
    gameLayer_->setName("gameLayer");
    uiLayer_->setName("uiLayer");
    popLayer_->setName("popLayer");
    topLayer_->setName("topLayer");
    // Presses go through the achievement pop-ups to whatever lies beneath.
    topLayer_->setInputEnabled(false);
    for (auto& layer : {backLayer_, gameLayer_, uiLayer_, popLayer_, topLayer_}) root.addChild(layer);
}

}  // namespace zorvik
