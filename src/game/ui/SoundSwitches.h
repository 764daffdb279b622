#pragma once
// The music and effects switches of the settings screen and the pause menu: each flip changes what
// plays now (SoundManager) and the player's switch (GameModel), each from its own value, and stores
// both switches at once.
namespace zorvik {

class SoundSwitches {
public:
    SoundSwitches() = delete;

    // Music off stops the track where it is; music on plays the last track on from there.
    static void flipMusic();
    static void flipEffects();
    // The frame a two-frame switch shows: 1 on, 2 off.
    static int frameOf(bool on) { return on ? 1 : 2; }
};

}  // namespace zorvik
