#include <engine/Memory.h>
#include <engine/Runtime.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

bool pending = false;

void giveBack() {
    pending = false;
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
    if (pending) return;
    pending = true;
    Runtime::current().post(giveBack);
}

}  // namespace engine
