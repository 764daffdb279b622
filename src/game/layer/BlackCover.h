#pragma once
// A black rectangle over the whole design stage. Laid over a screen or game while it fades, it takes
// every press in its area, so nothing beneath can be pressed; key presses are not affected.
#include <engine/Sprite.h>

#include <functional>
#include <memory>

namespace zorvik {

class BlackCover : public engine::Sprite {
public:
    explicit BlackCover(double alpha = 1.0);

    // Adds a cover on top of `host`'s children at `fromAlpha` and tweens it linearly to `toAlpha`;
    // at the end the cover is removed and `done` runs.
    static std::shared_ptr<BlackCover> fade(engine::DisplayObjectContainer& host, double fromAlpha, double toAlpha,
                                            double seconds, std::function<void()> done = {});
};

}  // namespace zorvik
