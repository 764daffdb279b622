#pragma once
// Advances every running tween on frame ticks by elapsed time (see Tween.h for the public API).
#include <cstdint>
#include <memory>

namespace engine {

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    void advance(int64_t nowMs);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
