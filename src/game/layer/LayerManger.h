#pragma once
// The five display layers of the game, bottom to top: the loading screen, the running mini-game,
// the screens and overlays, a free layer, and the achievement pop-ups (which take no input).
#include <engine/Sprite.h>

#include "main/Singleton.h"

namespace zorvik {

class LayerManger : public Singleton<LayerManger> {
public:
    LayerManger() : Singleton(nullptr) {}

    // Makes the layers and adds them to `root` in order.
    void initLayer(engine::DisplayObjectContainer& root);

    const engine::SpritePtr& backLayer() const { return backLayer_; }
    const engine::SpritePtr& gameLayer() const { return gameLayer_; }
    const engine::SpritePtr& uiLayer() const { return uiLayer_; }
    const engine::SpritePtr& popLayer() const { return popLayer_; }
    const engine::SpritePtr& topLayer() const { return topLayer_; }

private:
    engine::SpritePtr backLayer_ = std::make_shared<engine::Sprite>();
    engine::SpritePtr gameLayer_ = std::make_shared<engine::Sprite>();
    engine::SpritePtr uiLayer_ = std::make_shared<engine::Sprite>();
    engine::SpritePtr popLayer_ = std::make_shared<engine::Sprite>();
    engine::SpritePtr topLayer_ = std::make_shared<engine::Sprite>();
};

}  // namespace zorvik
