#include <engine/testing/Headless.h>

namespace engine::testing {
Headless::Headless(RuntimeOptions options) : runtime_(options) {}
}  // namespace engine::testing
