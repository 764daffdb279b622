// The SDL2_mixer sink. A sound is decoded into a chunk in the device's format when it is first
// played; a play from a position gets a slice of that buffer (a chunk that points into it), so any
// start position is exact. Decoded sounds that nothing plays are kept up to sound::KEPT_DECODED_BYTES,
// least recently played going first, so the sounds of rounds played long ago do not stay. The
// device opens on the first play that reaches the sink; if it cannot, every play is silent and one
// warning says why.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <engine/Sound.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "sound/AudioSink.h"

namespace engine::detail {

namespace {

// How long a finished slice may keep sounding before it is cut (device latency is far below this).
constexpr Uint32 DRAIN_LIMIT_MS = 500;

// Holds back what the sound libraries write on stderr while the device opens: ALSA with no sound
// card writes eight lines of its own before SDL reports the failure, which our one line already
// says. Given back as it was when the device opens, dropped when it does not.
class HeldStderr {
public:
    HeldStderr() {
        std::fflush(stderr);
        held_ = std::tmpfile();
        if (!held_) return;
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ < 0 || ::dup2(::fileno(held_), STDERR_FILENO) < 0) release(false);
    }
    ~HeldStderr() { release(true); }
    HeldStderr(const HeldStderr&) = delete;
    HeldStderr& operator=(const HeldStderr&) = delete;

    // stderr is ours again; with `passOn`, what was held goes to it.
    void release(bool passOn) {
        if (!held_) return;
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        if (passOn) {
            std::rewind(held_);
            char buffer[512];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, held_)) > 0) std::fwrite(buffer, 1, n, stderr);
            std::fflush(stderr);
        }
        std::fclose(held_);
        held_ = nullptr;
    }

private:
    std::FILE* held_ = nullptr;
    int saved_ = -1;
};

class MixerSink : public AudioSink {
public:
    ~MixerSink() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        for (auto& [h, p] : plays_) Mix_FreeChunk(p.slice);
        for (auto& [path, d] : chunks_)
            if (d.chunk) Mix_FreeChunk(d.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int start(const SoundFile& file, double fromMs, int loops, double volume, double atMs) override {
        if (file.path.empty() || !ensureOpen()) return 0;
        Decoded* decoded = chunkFor(file.path);
        if (!decoded || !decoded->chunk) return 0;
        // Joining late: the rest of this repeat first, then the repeats from `fromMs` (poll()).
        const bool late = atMs > fromMs && loops > 0;
        Play play{-1, nullptr, 0, decoded, volume, late ? loops - 1 : -1, fromMs};
        if (!playSlice(play, std::max(atMs, fromMs), late ? 0 : loops)) return 0;
        const int handle = ++lastHandle_;
        plays_[handle] = play;
        ++decoded->plays;
        trimDecoded();  // the one just started stays: it plays
        return handle;
    }

    void setVolume(int handle, double volume) override {
        auto it = plays_.find(handle);
        if (it == plays_.end() || it->second.finishedAt != 0) return;
        it->second.volume = volume;
        Mix_Volume(it->second.channel, toMixer(volume));
    }

    void stop(int handle) override {
        auto it = plays_.find(handle);
        if (it == plays_.end()) return;
        release(it->second);
        plays_.erase(it);
    }

    void finished(int handle) override {
        auto it = plays_.find(handle);
        if (it != plays_.end()) it->second.finishedAt = SDL_GetTicks() | 1;
    }

    void poll() override {
        for (auto it = plays_.begin(); it != plays_.end();) {
            Play& p = it->second;
            const bool ours = Mix_GetChunk(p.channel) == p.slice && Mix_Playing(p.channel);
            if (!ours && p.finishedAt == 0 && p.thenLoops >= 0) {
                // The rest of a late-joined repeat has played: on to the repeats from the start.
                Mix_FreeChunk(p.slice);
                p.slice = nullptr;
                const int loops = p.thenLoops;
                p.thenLoops = -1;
                if (!playSlice(p, p.thenFromMs, loops)) {
                    --p.decoded->plays;
                    it = plays_.erase(it);
                    continue;
                }
            }
            if (p.finishedAt != 0 && (!ours || SDL_GetTicks() - p.finishedAt > DRAIN_LIMIT_MS)) {
                release(p);
                it = plays_.erase(it);
            } else {
                ++it;
            }
        }
    }

    size_t keptBytes() const override { return decodedBytes_; }

private:
    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // null: it does not decode
        int plays = 0;               // slices into it
        uint64_t lastUse = 0;
    };
    struct Play {
        int channel;
        Mix_Chunk* slice;
        Uint32 finishedAt;  // 0 while the clock says it plays
        Decoded* decoded;
        double volume;
        int thenLoops;  // >= 0: once this slice ends, play from thenFromMs with this many repeats
        double thenFromMs;
    };

    // Plays the decoded sound from `fromMs` with `loops` repeats on a free channel, into `p`.
    bool playSlice(Play& p, double fromMs, int loops) {
        Mix_Chunk* whole = p.decoded->chunk;
        const Uint32 frameBytes = static_cast<Uint32>(channels_ * SDL_AUDIO_BITSIZE(format_) / 8);
        const auto frame = static_cast<Uint32>(std::floor(fromMs * freq_ / 1000.0));
        const Uint64 offset = static_cast<Uint64>(frame) * frameBytes;
        if (offset >= whole->alen) return false;
        Mix_Chunk* slice = Mix_QuickLoad_RAW(whole->abuf + offset, static_cast<Uint32>(whole->alen - offset));
        if (!slice) return false;
        const int ch = Mix_PlayChannel(-1, slice, loops);
        if (ch < 0) {
            Mix_FreeChunk(slice);
            return false;
        }
        Mix_Volume(ch, toMixer(p.volume));
        p.channel = ch;
        p.slice = slice;
        return true;
    }

    static int toMixer(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

    // Halts the slice's channel if it still plays this slice, then frees the slice.
    void release(Play& p) {
        if (Mix_GetChunk(p.channel) == p.slice) Mix_HaltChannel(p.channel);
        Mix_FreeChunk(p.slice);
        --p.decoded->plays;
    }

    // Frees decoded sounds that nothing plays, least recently played first, down to the limit.
    void trimDecoded() {
        while (decodedBytes_ > sound::KEPT_DECODED_BYTES) {
            auto oldest = chunks_.end();
            for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
                if (it->second.chunk && it->second.plays == 0 &&
                    (oldest == chunks_.end() || it->second.lastUse < oldest->second.lastUse))
                    oldest = it;
            if (oldest == chunks_.end()) return;  // all of it playing
            decodedBytes_ -= oldest->second.chunk->alen;
            Mix_FreeChunk(oldest->second.chunk);
            chunks_.erase(oldest);
        }
    }

    bool ensureOpen() {
        if (open_) return true;
        if (failed_) return false;
        failed_ = true;
        HeldStderr libraries;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            libraries.release(false);
            std::fprintf(stderr, "sound: no audio (%s); playing silently\n", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            libraries.release(false);
            std::fprintf(stderr, "sound: cannot open the audio device (%s); playing silently\n", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        libraries.release(true);
        int channels = 0;
        if (Mix_QuerySpec(&freq_, &format_, &channels) == 0 || channels <= 0) {
            std::fprintf(stderr, "sound: the audio device gave no format; playing silently\n");
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        channels_ = channels;
        Mix_AllocateChannels(sound::MAX_CHANNELS);
        failed_ = false;
        open_ = true;
        return true;
    }

    // The decoded sound, decoded now if it is not kept. The entry stays put while it is kept.
    Decoded* chunkFor(const std::string& path) {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            if (!chunk)
                std::fprintf(stderr, "sound: cannot decode %s (%s); it plays silently\n", path.c_str(), Mix_GetError());
            else decodedBytes_ += chunk->alen;
            it = chunks_.emplace(path, Decoded{chunk, 0, 0}).first;
        }
        it->second.lastUse = ++useClock_;
        return &it->second;
    }

    bool open_ = false;
    bool failed_ = false;
    int freq_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    int lastHandle_ = 0;
    uint64_t useClock_ = 0;
    size_t decodedBytes_ = 0;
    std::map<std::string, Decoded> chunks_;
    std::map<int, Play> plays_;
};

}  // namespace

std::unique_ptr<AudioSink> makeMixerSink() { return std::make_unique<MixerSink>(); }

}  // namespace engine::detail
