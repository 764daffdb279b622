#pragma once
// What the in-round overlays do to the round beneath them: resume it, or leave it without a score.
namespace zorvik {

class OverlayKit {
public:
    OverlayKit() = delete;

    // The dimming cover of every overlay and pop-up over a round.
    static constexpr double COVER_ALPHA = 0.3;

    // The held game goes on.
    static void resumeRound();
    // The held game is disposed and forgotten and the game layer emptied; no score is recorded.
    static void leaveRound();
};

}  // namespace zorvik
