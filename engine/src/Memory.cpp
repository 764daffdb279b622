#include <engine/Memory.h>
#include <engine/Runtime.h>
#include <engine/TweenEngine.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// The runtime a give-back waits in, while it waits. A runtime that ends before its next turn takes
// the waiting task with it: the next runtime's calls must post their own.
std::weak_ptr<const void> pendingIn;

void giveBack() {
    pendingIn.reset();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void releaseFreedMemory() {
    if (!Runtime::exists()) {
        giveBack();
        return;
    }
    Runtime& runtime = Runtime::current();
    if (!pendingIn.expired()) return;
    pendingIn = runtime.tweens().lifetime();
    runtime.post(giveBack);
}

}  // namespace engine
