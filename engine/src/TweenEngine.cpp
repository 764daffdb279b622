#include <engine/TweenEngine.h>

// Placeholder until the tween engine lands: no tweens exist yet.
namespace engine {
struct TweenEngine::Impl {};
TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;
void TweenEngine::advance(int64_t) {}
}  // namespace engine
