/*
 * Plays sounds as channels whose position and end are computed from the runtime clock, so
 * completion does not depend on a sink. A library sound passes its play to the current runtime's
 * SoundSystem, which adds a channel to the shared core and either starts the sink, defers it while
 * the device is held, or logs a record. A turn hook runs poll, which retires ended channels and
 * sends their completion events; stopping a channel sends none.
 */
#include "SoundSystem.h"

#include <engine/Runtime.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace detail {

namespace {
// The backend chosen by useRecordingBackend for runtimes made from then on; none: by headless.
std::optional<bool>& recordingChoice() {
    static std::optional<bool> choice;
    return choice;
}
}  // namespace

// A playing (or finished) sound. Its position is worked out from the clock: start time, start
// position, the length of one repeat and the number of repeats.
class ChannelImpl : public SoundChannel {
public:
    ChannelImpl(std::weak_ptr<SoundCore> core, SoundFilePtr file, int64_t startedAt, double fromMs, int loops,
                double volume)
        : core_(std::move(core)),
          file_(std::move(file)),
          startedAt_(startedAt),
          fromMs_(fromMs),
          loops_(loops),
          volume_(volume) {}

    double position() const override {
        if (!playing_) return frozenAt_;
        auto core = core_.lock();
        if (!core) return frozenAt_;
        return positionAt(core->runtime->now());
    }
    double volume() const override { return volume_; }
    void setVolume(double v) override {
        volume_ = std::clamp(v, 0.0, 1.0);
        auto core = core_.lock();
        // Handle 0 means the sink has no voice for this sound; a volume set while waiting is kept
        // and passed on by startLate.
        if (playing_ && core && core->sink && handle_) core->sink->setVolume(handle_, volume_);
    }
    bool playing() const override { return playing_ && !core_.expired(); }
    void stop() override {
        if (!playing_) return;
        auto core = core_.lock();
        if (!core) {
            playing_ = false;
            return;
        }
        frozenAt_ = positionAt(core->runtime->now());
        playing_ = false;
        if (core->sink && handle_) core->sink->stop(handle_);
        // Removal comes last because the active list may hold the last reference to this channel.
        core->remove(this);
    }

    // Clock time at which the last repeat ends.
    double endsAt() const {
        // Started at 5000 from 200 in a 1000 ms file with 2 loops, the span is 800 and the end
        // 5000 + 800 * 3 = 7400.
        const double span = file_->lengthMs - fromMs_;
        // Nothing is left to play, as with a missing file of length 0: it ends at its start, so
        // the next poll completes it.
        if (span <= 0) return static_cast<double>(startedAt_);
        return startedAt_ + span * (static_cast<double>(loops_) + 1);
    }
    // Called by the system when the clock passes the end; the event follows separately.
    void finish(AudioSink* sink) {
        playing_ = false;
        frozenAt_ = std::max(file_->lengthMs, fromMs_);
        if (sink && handle_) sink->finished(handle_);
    }
    // Stops without an event and without touching the active list (the system clears it).
    void halt(AudioSink* sink) {
        if (!playing_) return;
        if (auto core = core_.lock()) frozenAt_ = positionAt(core->runtime->now());
        playing_ = false;
        if (sink && handle_) sink->stop(handle_);
    }
    void setHandle(int h) { handle_ = h; }
    // Hands a sound that waited for the device to the sink, at its position now; its later
    // repeats start from where the play began.
    void waitForDevice() { waiting_ = true; }
    void startLate(AudioSink& sink, int64_t now) {
        if (!waiting_ || !playing_) return;
        waiting_ = false;
        const double span = file_->lengthMs - fromMs_;
        if (span <= 0) return;
        const double elapsed = std::max(static_cast<double>(now - startedAt_), 0.0);
        // With length 1000, start position 200, 2 loops and a release 1000 ms after the play, one
        // 800 ms repeat is done: the sink starts at 400 with 1 loop left.
        const auto repeatsDone = static_cast<int64_t>(std::floor(elapsed / span));
        // The whole play passed while the device was held; the handle stays 0 and poll completes
        // it by the clock.
        if (repeatsDone > loops_) return;
        const int loopsLeft = loops_ - static_cast<int>(repeatsDone);
        handle_ = sink.start(*file_, fromMs_, loopsLeft, volume_, positionAt(now));
    }
    int64_t startedAt() const { return startedAt_; }

private:
    double positionAt(int64_t now) const {
        const double span = file_->lengthMs - fromMs_;
        if (span <= 0) return std::max(file_->lengthMs, fromMs_);
        const double elapsed = static_cast<double>(now - startedAt_);
        // Past the last repeat the position rests at the file's end; at the exact end the
        // remainder below would wrap it back to the start position.
        if (elapsed >= span * (static_cast<double>(loops_) + 1)) return file_->lengthMs;
        return fromMs_ + std::fmod(std::max(elapsed, 0.0), span);
    }

    // Weak, because the core's active list owns its channels: a strong pointer back would form a
    // cycle, and a channel a caller keeps may outlive the system.
    std::weak_ptr<SoundCore> core_;
    SoundFilePtr file_;
    int64_t startedAt_;
    double fromMs_;
    int loops_;
    double volume_;
    bool playing_ = true;
    double frozenAt_ = 0;
    int handle_ = 0;
    bool waiting_ = false;  // played while the device was held
};

void SoundCore::remove(const ChannelImpl* c) {
    std::erase_if(active, [c](const std::shared_ptr<ChannelImpl>& p) { return p.get() == c; });
}

SoundSystem::SoundSystem(Runtime& rt) : core_(std::make_shared<SoundCore>()) {
    core_->runtime = &rt;
    if (!recordingChoice().value_or(rt.options().headless)) core_->sink = makeMixerSink();
    hook_ = rt.addTurnHook([this] { poll(); });
}

SoundSystem::~SoundSystem() {
    // The hook calls poll through this object, so it is cut before the rest is torn down.
    hook_.disconnect();
    stopAllSilently();
}

void SoundSystem::stopAllSilently() {
    auto active = std::move(core_->active);
    core_->active.clear();
    for (auto& c : active) c->halt(core_->sink.get());
}

void SoundSystem::setRecording(bool recording) {
    if (recording == this->recording()) return;
    // Channels hold handles of the current sink, so they are halted before it is replaced.
    stopAllSilently();
    core_->sink = recording ? nullptr : makeMixerSink();
}

SoundChannelPtr SoundSystem::play(const SoundFilePtr& file, double fromMs, int loops, double volume) {
    // A full list refuses the new sound with null; a sound past its end still counts until the
    // next poll removes it.
    if (core_->active.size() >= static_cast<size_t>(sound::MAX_CHANNELS)) return nullptr;
    // Finiteness is tested first because clamp lets NaN through. A start of 5000 in a 1000 ms file
    // becomes 1000, which leaves a span of 0.
    fromMs = std::clamp(std::isfinite(fromMs) ? fromMs : 0.0, 0.0, file->lengthMs);
    loops = std::max(loops, 0);
    volume = std::clamp(std::isfinite(volume) ? volume : 1.0, 0.0, 1.0);
    const int64_t now = core_->runtime->now();
    auto channel = std::make_shared<ChannelImpl>(core_, file, now, fromMs, loops, volume);
    if (core_->sink) {
        if (core_->deviceHeld) channel->waitForDevice();
        else channel->setHandle(core_->sink->start(*file, fromMs, loops, volume, fromMs));
    } else core_->played.push_back(SoundRecord{file->linkage, now, fromMs, loops, volume, channel});
    core_->active.push_back(channel);
    return channel;
}

void SoundSystem::releaseDevice() {
    if (!core_->deviceHeld) return;
    core_->deviceHeld = false;
    if (!core_->sink) return;
    const int64_t now = core_->runtime->now();
    for (auto& c : core_->active) c->startLate(*core_->sink, now);
}

void SoundSystem::poll() {
    const auto now = static_cast<double>(core_->runtime->now());
    std::vector<std::shared_ptr<ChannelImpl>> done;
    for (auto& c : core_->active)
        if (c->endsAt() <= now) done.push_back(c);
    if (!done.empty()) {
        // The same now and test as above remove exactly the collected channels. They leave before
        // any event goes out, since a handler may play or stop sounds and so change this list.
        std::erase_if(core_->active, [now](const std::shared_ptr<ChannelImpl>& c) { return c->endsAt() <= now; });
        // Events go out by end time, ties in the order the sounds were started.
        std::stable_sort(done.begin(), done.end(),
                         [](const auto& a, const auto& b) { return a->endsAt() < b->endsAt(); });
        // All are marked ended before the first event, so a handler finds none of them still
        // playing.
        for (auto& c : done) c->finish(core_->sink.get());
        // Handlers may start new sounds (a track that restarts itself); they join the next poll.
        for (auto& c : done) c->dispatchEvent(Event(SoundChannel::SOUND_COMPLETE));
    }
    if (core_->sink) core_->sink->poll();
}

namespace {

// Keeps the file record it was made with, so a later change of sound folder does not affect it.
class LibrarySound : public Sound {
public:
    explicit LibrarySound(SoundFilePtr file) : file_(std::move(file)) {}
    const std::string& linkage() const override { return file_->linkage; }
    double length() const override { return file_->lengthMs; }
    SoundChannelPtr play(double startMs, int loops, double volume) override {
        if (!Runtime::exists()) return nullptr;
        return Runtime::current().service<SoundSystem>().play(file_, startMs, loops, volume);
    }

private:
    SoundFilePtr file_;
};

}  // namespace
}  // namespace detail

std::shared_ptr<Sound> Sound::make(const std::string& linkage) {
    return std::make_shared<detail::LibrarySound>(detail::soundFile(linkage, true));
}

bool Sound::exists(const std::string& linkage) { return !detail::soundFile(linkage, false)->path.empty(); }

namespace sound {

void useRecordingBackend(bool recording) {
    detail::recordingChoice() = recording;
    // The choice above serves runtimes made later; the current one is switched here, which halts
    // its playing sounds if the backend changes.
    if (Runtime::exists()) Runtime::current().service<detail::SoundSystem>().setRecording(recording);
}

// The current runtime keeps the backend it has.
void useDefaultBackend() { detail::recordingChoice().reset(); }

// Refers to the live list, which later recorded plays and clearPlayed change.
const std::vector<SoundRecord>& played() {
    static const std::vector<SoundRecord> none;
    if (!Runtime::exists()) return none;
    return Runtime::current().service<detail::SoundSystem>().core().played;
}

void clearPlayed() {
    if (Runtime::exists()) Runtime::current().service<detail::SoundSystem>().core().played.clear();
}

size_t decodedBytes() {
    if (!Runtime::exists()) return 0;
    auto& sink = Runtime::current().service<detail::SoundSystem>().core().sink;
    return sink ? sink->keptBytes() : 0;
}

int activeChannels() {
    if (!Runtime::exists()) return 0;
    return static_cast<int>(Runtime::current().service<detail::SoundSystem>().core().active.size());
}

}  // namespace sound
}  // namespace engine
