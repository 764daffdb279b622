#pragma once
// What actually makes a sound heard. The sound system keeps time, positions and completion by the
// runtime clock; a sink only plays (SDL2_mixer) or does nothing (headless recording).
#include <cstddef>
#include <memory>

#include "SoundFiles.h"

namespace engine::detail {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Starts `file` at `atMs` (at or after `fromMs`), then repeats it from `fromMs` `loops` more
    // times: a sound that waited for the device joins where the clock has got to. Returns a handle
    // for the calls below, or 0 when it plays silently (no device, unreadable file, nothing left).
    virtual int start(const SoundFile& file, double fromMs, int loops, double volume, double atMs) = 0;
    virtual void setVolume(int handle, double volume) = 0;
    // Silences it at once.
    virtual void stop(int handle) = 0;
    // The clock says it has ended: the device may still be playing its last few milliseconds.
    virtual void finished(int handle) = 0;
    // Once per loop turn.
    virtual void poll() {}
    // Bytes of decoded sound it keeps.
    virtual size_t keptBytes() const { return 0; }
};

// The SDL2_mixer sink; it opens the device on first use and stays silent if it cannot.
std::unique_ptr<AudioSink> makeMixerSink();

}  // namespace engine::detail
