#pragma once
// The runtime's sound service: the playing channels, their positions and completion by the runtime
// clock (virtual in headless runs), and the sink that makes them heard (SDL2_mixer) or the record of
// what played (headless).
#include <engine/Connection.h>
#include <engine/Sound.h>

#include <memory>
#include <vector>

#include "AudioSink.h"
#include "SoundFiles.h"

namespace engine {
class Runtime;
}

namespace engine::detail {

class ChannelImpl;

struct SoundCore {
    Runtime* runtime = nullptr;
    std::unique_ptr<AudioSink> sink;  // null: recording, nothing is heard
    std::vector<std::shared_ptr<ChannelImpl>> active;
    std::vector<SoundRecord> played;
    bool deviceHeld = false;  // plays wait for releaseDevice() before the sink hears of them
    void remove(const ChannelImpl* c);
};

class SoundSystem {
public:
    explicit SoundSystem(Runtime& rt);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    SoundChannelPtr play(const SoundFilePtr& file, double fromMs, int loops, double volume);
    void setRecording(bool recording);
    // Opening an audio device can take longer than a frame (ALSA probing cards a machine does not
    // have): the window holds it until its first picture is on the display. Sounds played meanwhile
    // keep their clock and reach the sink at release, where that clock has got to.
    void holdDevice() { core_->deviceHeld = true; }
    void releaseDevice();
    bool recording() const { return !core_->sink; }
    SoundCore& core() { return *core_; }

private:
    void poll();
    void stopAllSilently();
    std::shared_ptr<SoundCore> core_;
    Connection hook_;
};

}  // namespace engine::detail
