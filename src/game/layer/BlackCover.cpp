/*
 * Draws the black cover and runs its timed fade.
 */
#include "game/layer/BlackCover.h"

#include <engine/Tween.h>

#include "main/GlobalVars.h"

namespace zorvik {

BlackCover::BlackCover(double alpha) {
    // The fill is opaque and the transparency sits on the object, so a fade changes alpha without
    // drawing again.
    graphics().beginFill(0x000000, 1.0);
    graphics().drawRect(0, 0, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT);
    graphics().endFill();
    setCacheAsBitmap(true);
    setAlpha(alpha);
}

std::shared_ptr<BlackCover> BlackCover::fade(engine::DisplayObjectContainer& host, double fromAlpha, double toAlpha,
                                             double seconds, std::function<void()> done) {
    auto cover = std::make_shared<BlackCover>(fromAlpha);
    host.addChild(cover);
    engine::TweenOptions opts;
    opts.ease = engine::Ease::Linear;
    // The callback holds the cover weakly so as not to keep it alive; done runs even if the cover
    // has already gone.
    std::weak_ptr<BlackCover> weak = cover;
    opts.onComplete = [weak, done = std::move(done)] {
        if (auto c = weak.lock()) c->removeFromParent();
        if (done) done();
    };
    engine::Tween::to(cover, seconds, {{"alpha", toAlpha}}, std::move(opts));
    return cover;
}

}  // namespace zorvik
