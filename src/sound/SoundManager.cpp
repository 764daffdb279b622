#include "sound/SoundManager.h"

#include <engine/Runtime.h>

#include <map>

namespace zorvik {

namespace {

// A run's sound state. It hangs off the runtime, so a restarted program starts silent and fresh.
struct SoundState {
    explicit SoundState(engine::Runtime&) {}
    ~SoundState() {
        musicDone.disconnect();
        for (auto& [ch, e] : effects) e.done.disconnect();
    }

    std::string current;  // the current track, "" for none
    engine::SoundChannelPtr music;
    engine::Connection musicDone;
    bool hadMusicChannel = false;
    std::string lastDeClazz;
    double lastDePosition = 0;
    bool bgMusicState = true;
    bool gameMusicState = true;
    struct Effect {
        engine::SoundChannelPtr channel;
        engine::Connection done;
        std::string cls;
    };
    std::map<engine::SoundChannel*, Effect> effects;
};

SoundState& state() { return engine::Runtime::current().service<SoundState>(); }

// Every track after the very first plays once; at its end it starts again from its beginning.
void playOnceAndRestart(SoundState& s, const std::string& cls, double fromMs) {
    s.musicDone.disconnect();
    auto sound = engine::Sound::make(cls);
    s.music = sound->play(fromMs, 0, s.bgMusicState ? 1.0 : 0.0);
    // A track the library lacks is silent and has no length: restarting it would spin.
    if (!s.music || sound->length() <= 0) return;
    s.musicDone = s.music->addEventListener(engine::SoundChannel::SOUND_COMPLETE, [](engine::Event&) {
        SoundState& st = state();
        auto keep = st.music;  // the finished channel outlives its own dispatch
        st.lastDePosition = 0;
        playOnceAndRestart(st, st.lastDeClazz, 0);
    });
}

}  // namespace

void SoundManager::playBgMusic(const std::string& /*url*/, const std::string& cls, double startMs) {
    SoundState& s = state();
    if (!s.current.empty() && s.current == cls) return;
    if (s.music) {
        s.musicDone.disconnect();
        s.music->stop();
    }
    s.current = cls;
    s.lastDeClazz = cls;
    const double volume = s.bgMusicState ? 1.0 : 0.0;
    if (!s.hadMusicChannel) {
        // The very first track of the run loops by itself.
        constexpr int FOREVER = 99999999;
        s.music = engine::Sound::make(cls)->play(startMs, FOREVER, volume);
        if (s.music) s.hadMusicChannel = true;
        return;
    }
    playOnceAndRestart(s, cls, startMs);
}

void SoundManager::stopBgMusic() {
    SoundState& s = state();
    s.current.clear();
    if (s.music) {
        s.lastDePosition = s.music->position();
        s.musicDone.disconnect();
        s.music->stop();
        s.music->setVolume(0);
    }
}

bool SoundManager::bgMusicState() { return state().bgMusicState; }

void SoundManager::setBgMusicState(bool on) {
    SoundState& s = state();
    if (on) {
        if (s.music) s.music->setVolume(1);
    } else {
        stopBgMusic();
    }
    s.bgMusicState = on;
}

bool SoundManager::gameMusicState() { return state().gameMusicState; }
void SoundManager::setGameMusicState(bool on) { state().gameMusicState = on; }
const std::string& SoundManager::lastDeClazz() { return state().lastDeClazz; }
void SoundManager::setLastDeClazz(const std::string& cls) { state().lastDeClazz = cls; }
double SoundManager::lastDePosition() { return state().lastDePosition; }
void SoundManager::setLastDePosition(double ms) { state().lastDePosition = ms; }

engine::SoundChannelPtr SoundManager::playGameMusic(const std::string& /*url*/, const std::string& cls, double volume) {
    SoundState& s = state();
    auto channel = engine::Sound::make(cls)->play(0, 0, s.gameMusicState ? volume : 0.0);
    if (!channel) return nullptr;
    engine::SoundChannel* key = channel.get();
    // The table lets go of a channel as soon as it completes.
    auto done = channel->addEventListener(engine::SoundChannel::SOUND_COMPLETE, [key](engine::Event&) {
        auto& effects = state().effects;
        auto it = effects.find(key);
        if (it == effects.end()) return;
        auto keep = std::move(it->second);  // the channel outlives its own dispatch
        effects.erase(it);
        keep.done.disconnect();
    });
    s.effects[key] = {channel, std::move(done), cls};
    return channel;
}

engine::SoundChannelPtr SoundManager::restartGameMusic(const std::string& url, const std::string& cls, double volume) {
    auto& effects = state().effects;
    for (auto it = effects.begin(); it != effects.end();) {
        if (it->second.cls != cls) {
            ++it;
            continue;
        }
        auto e = std::move(it->second);
        it = effects.erase(it);
        e.done.disconnect();
        e.channel->stop();
    }
    return playGameMusic(url, cls, volume);
}

void SoundManager::stopAllGameSound() {
    auto effects = std::move(state().effects);
    state().effects.clear();
    for (auto& [key, e] : effects) {
        e.done.disconnect();
        e.channel->stop();
    }
}

const std::string& SoundManager::currentTrack() { return state().current; }
engine::SoundChannelPtr SoundManager::musicChannel() { return state().music; }
int SoundManager::effectCount() { return static_cast<int>(state().effects.size()); }

}  // namespace zorvik
