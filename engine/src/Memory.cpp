#include <engine/Connection.h>
#include <engine/Memory.h>
#include <engine/Runtime.h>
#include <engine/TweenEngine.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// The runtime a give-back waits in, while it waits. A runtime that ends before it is done takes
// the waiting with it: the next runtime's calls must ask again.
std::weak_ptr<const void> pendingIn;
Connection waitForFrame;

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
    // What is torn down now is not all gone at the next turn: the drawing lets go of the textures of
    // pictures that died only when it draws the next frame (a round's: megabytes). Its heap goes
    // back in the turn after that frame, not before it, where it would stay resident for nothing.
    waitForFrame = runtime.onFrame([&runtime] {
        waitForFrame.disconnect();
        runtime.post(giveBack);
    });
}

}  // namespace engine
