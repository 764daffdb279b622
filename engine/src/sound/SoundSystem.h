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
    bool recording() const { return !core_->sink; }
    SoundCore& core() { return *core_; }

private:
    void poll();
    void stopAllSilently();
    std::shared_ptr<SoundCore> core_;
    Connection hook_;
};

}  // namespace engine::detail
