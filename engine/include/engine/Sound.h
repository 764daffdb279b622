#pragma once
// Library sounds by linkage name, played on channels that report their position and completion.
// Behind it: SDL2_mixer in the window, a recording backend in headless runs (what played, when, at
// what volume, from where; positions follow the virtual clock). A missing audio device or file means
// silence, never a failure.
#include <engine/EventDispatcher.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    virtual ~SoundChannel() = default;
    // Milliseconds into the sound (within the current loop).
    virtual double position() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double v) = 0;
    virtual bool playing() const = 0;
    // Stops at once; no completion event follows.
    virtual void stop() = 0;
};
using SoundChannelPtr = std::shared_ptr<SoundChannel>;

class Sound {
public:
    virtual ~Sound() = default;
    // A sound made by linkage name ("com.bg.sound_bg"); unknown names give a silent sound of length
    // 0 and one warning on stderr.
    static std::shared_ptr<Sound> make(const std::string& linkage);
    // True when the library has a sound of that name.
    static bool exists(const std::string& linkage);

    virtual const std::string& linkage() const = 0;
    virtual double length() const = 0;  // milliseconds
    // Plays from `startMs`, repeating `loops` more times after the first (music uses a large count),
    // at `volume` 0..1. Every repeat starts again at `startMs`. Completion ("soundComplete") is sent
    // on the loop thread after the last loop. Returns nullptr when no channel is free (all
    // sound::MAX_CHANNELS busy) or no runtime exists; callers check before use.
    virtual SoundChannelPtr play(double startMs = 0, int loops = 0, double volume = 1.0) = 0;
};
using SoundPtr = std::shared_ptr<Sound>;

// What the recording backend saw, for tests.
struct SoundRecord {
    std::string linkage;
    int64_t startedAt;  // runtime clock, ms
    double fromMs;
    int loops;
    double volume;                        // at the start
    std::weak_ptr<SoundChannel> channel;  // its channel, for the volume and state now
};

namespace sound {
// Channels that can play at once; a play beyond them gets no channel.
constexpr int MAX_CHANNELS = 32;
// Where sound files are looked up: "<dir>/<family>/<name>.wav" (16-bit PCM or any WAV that
// SDL can read; the length comes from the header, so it is known without an audio device).
void setSoundDir(std::string dir);
const std::string& soundDir();
// Switches between the SDL2_mixer device and the recording backend (default: recording when the
// runtime is headless). Channels playing at the switch stop without a completion event.
void useRecordingBackend(bool recording);
// Goes back to the default choice for the runtimes made from now on.
void useDefaultBackend();
// Everything started since the last clear, oldest first (recording backend only).
const std::vector<SoundRecord>& played();
void clearPlayed();
// Channels currently playing.
int activeChannels();
// Decoded sounds that no channel plays are kept up to this many bytes (least recently played go
// first), so the sounds of rounds played long ago are not held; a sound playing is always kept.
constexpr size_t KEPT_DECODED_BYTES = size_t{4} << 20;
// Bytes of decoded sound the SDL2_mixer device keeps now (0 for the recording backend).
size_t decodedBytes();
}  // namespace sound

}  // namespace engine
