#pragma once
// Helper clips drawn inside other clips to send their holder back to its first frame:
// `ParentResetMc` at its frame 6 sends the holder to frame 1 to play on (a loop point drawn in the
// art), and plays on itself; `ParentResetStopMc` at its frame 3 stops itself and sends the holder to
// frame 1 to rest there (an animation that ends at rest). Without a holding clip they do nothing.
#include <engine/Library.h>
#include <engine/MovieClip.h>

namespace zorvik {

class ParentResetMc : public engine::MovieClip {
public:
    static constexpr const char* LINKAGE = "com.mc.parentResetMc";
    static constexpr int RESET_FRAME = 6;
    ParentResetMc();
};

class ParentResetStopMc : public engine::MovieClip {
public:
    static constexpr const char* LINKAGE = "com.mc.parentResetStopMc";
    static constexpr int RESET_FRAME = 3;
    ParentResetStopMc();
};

// Makes the library build both helpers with their frame actions. Binding again changes nothing.
void bindParentResetClips(engine::Library& library);

}  // namespace zorvik
