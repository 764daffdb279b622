/*
 * Makes a game behind the loading clip, waits out the minimum time, darkens the layer and passes
 * the game on.
 */
#include "game/load/BgLoad.h"

#include <engine/DisplayObjectContainer.h>
#include <engine/Library.h>

#include "game/define/Define.h"
#include "game/layer/BlackCover.h"
#include "game/layer/LayerManger.h"

#include <cstdio>

namespace zorvik {

void BgLoad::loadGame(const std::string& className, Done done) {
    // Drops a hand-over still waiting from an earlier request.
    scope_.clear();
    done_ = std::move(done);
    if (loading_) loading_->removeFromParent();
    loading_ = engine::library().make(LOADING_CLIP);
    LayerManger::getInstance().backLayer()->addChild(loading_);
    ahead_.clear();  // the clip shown holds its own now
    requestedAt_ = engine::getTimer();

    auto game = Define::make(className);
    if (!game) std::fprintf(stderr, "zorvik: no game class \"%s\" to load\n", className.c_str());

    // Time spent making the game counts towards the minimum: after 300 ms of work, 1700 remain.
    // The darkening comes on top of that.
    const int64_t elapsed = engine::getTimer() - requestedAt_;
    if (elapsed >= MIN_SHOW_MS) handOver(game);
    else scope_.delayedCall(static_cast<double>(MIN_SHOW_MS - elapsed), [this, game] { handOver(game); });
}

void BgLoad::prepare() {
    engine::ArtHold ahead;
    {
        engine::ArtHold::Collect into(ahead);
        auto clip = engine::library().make(LOADING_CLIP);
        engine::prepareArtSoon(*clip, LayerManger::getInstance().backLayer()->concatenatedMatrix());
    }
    // Replaces the earlier hold once the new one is filled.
    ahead_ = std::move(ahead);
}

void BgLoad::handOver(engine::DisplayObjectPtr game) {
    auto* layer = LayerManger::getInstance().backLayer().get();
    BlackCover::fade(*layer, 0, 1, DARKEN_SECONDS, [this, game] {
        if (loading_) loading_->removeFromParent();
        loading_.reset();
        // Called through a copy, because done may start another load, which overwrites done_. It
        // runs before the game joins its layer.
        auto done = done_;
        if (done) done(game);
        if (game) LayerManger::getInstance().gameLayer()->addChild(game);
    });
}

}  // namespace zorvik
