// A symbol file of the asset library: described, made into a clip and played through its frames.
#include <engine/Library.h>
#include <engine/MovieClip.h>

#include "FuzzFiles.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zorvik::fuzz::freshFile("com.fz/s.json", data, size);
    engine::Library lib(zorvik::fuzz::folder());
    lib.describe("com.fz.s");
    if (auto clip = lib.make("com.fz.s")) {
        const int frames = std::min(clip->totalFrames(), 200);
        for (int f = 1; f <= frames; ++f) clip->gotoAndStop(f);
        clip->getBounds(clip.get());
    }
    return 0;
}
