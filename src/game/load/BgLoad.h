#pragma once
// The loading screen: shown on the bottom layer while a mini-game is made from its class name, and
// kept for at least two seconds from the request before the game is handed over.
#include <engine/Art.h>
#include <engine/DisplayObject.h>
#include <engine/Time.h>

#include "main/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zorvik {

class BgLoad : public Singleton<BgLoad> {
public:
    // The loading screen shows at least this long.
    static constexpr int64_t MIN_SHOW_MS = 2000;
    static constexpr double DARKEN_SECONDS = 0.2;
    static constexpr const char* LOADING_CLIP = "com.mc.loadingMc";

    using Done = std::function<void(engine::DisplayObjectPtr game)>;

    BgLoad() = default;

    // Shows the loading screen, makes the object of `className` at once and hands it to `done` no
    // sooner than MIN_SHOW_MS after now, then puts it on the game layer. A name nobody registered
    // hands over null (and adds nothing).
    void loadGame(const std::string& className, Done done);

    const engine::DisplayObjectPtr& loadingClip() const { return loading_; }

    // Makes the loading screen's pictures ready over the coming frames, for a screen that may lead
    // to a load; held until the next load shows them.
    void prepare();

private:
    void handOver(engine::DisplayObjectPtr game);

    engine::DisplayObjectPtr loading_;
    engine::ArtHold ahead_;
    Done done_;
    int64_t requestedAt_ = 0;
    engine::Scope scope_;
};

}  // namespace zorvik
