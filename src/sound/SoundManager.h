#pragma once
// All sound of the game: one background track at a time, which loops and can be resumed where it
// was stopped, and any number of short effects. The states here say what plays now; the player's
// switches live in GameModel. Never instantiated: the state belongs to the run (see SoundManager.cpp).
#include <engine/Sound.h>

#include <string>

namespace zorvik {

class SoundManager {
public:
    SoundManager() = delete;

    // Library sounds the shell plays, by linkage name.
    static constexpr const char* SOUND_BG = "com.bg.sound_bg";
    static constexpr const char* SOUND_ANIM = "com.bg.sound_anim";
    static constexpr const char* SOUND_MISSION_1 = "com.mission.sound_mission_1";
    static constexpr const char* SOUND_BTN_1 = "com.c.sound_btn_1";

    // Starts the track `cls` at `startMs`, unless it is the current track. `url` is unused (always
    // empty): the track always comes from the library.
    static void playBgMusic(const std::string& url, const std::string& cls, double startMs = 0);
    // Stops the track and remembers where.
    static void stopBgMusic();

    static bool bgMusicState();
    // On: a playing silent track becomes audible. Off: the track stops (position remembered).
    static void setBgMusicState(bool on);
    static bool gameMusicState();
    // Effects already playing keep their volume.
    static void setGameMusicState(bool on);
    static const std::string& lastDeClazz();
    static void setLastDeClazz(const std::string& cls);
    static double lastDePosition();
    static void setLastDePosition(double ms);

    // Plays the effect once (silently while effects are off); its channel, or null without one.
    static engine::SoundChannelPtr playGameMusic(const std::string& url, const std::string& cls, double volume = 1);
    // The same, for an effect that may be asked for again while it still plays (on every tick of a
    // contact): a copy still playing is stopped first, so one copy at most plays and the channels
    // never run out.
    static engine::SoundChannelPtr restartGameMusic(const std::string& url, const std::string& cls, double volume = 1);
    static void stopAllGameSound();

    // For tests and the debug overlay: the current track ("" for none), the music channel, and
    // the number of effects still in the table.
    static const std::string& currentTrack();
    static engine::SoundChannelPtr musicChannel();
    static int effectCount();
};

}  // namespace zorvik
