#pragma once
// Advances every running tween on frame ticks by elapsed time (see Tween.h for the public API).
// It lives as long as its runtime, so it also carries the token that timers and delayed calls check
// before they touch the runtime's scheduler.
#include <cstdint>
#include <memory>

namespace engine {

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Moves every running tween to the clock time `nowMs`; tweens started meanwhile wait for the
    // next frame.
    void advance(int64_t nowMs);
    // Tweens not yet ended (including paused and delayed ones).
    size_t size() const;
    // Expires when this engine (and so its runtime) goes away.
    std::weak_ptr<const void> lifetime() const { return life_; }

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const int> life_;
};

}  // namespace engine
