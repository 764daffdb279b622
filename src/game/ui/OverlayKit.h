#pragma once
// What the in-round overlays do to the round beneath them: resume it, or leave it without a score;
// the way each of them opens: a dimming cover with its clip centred on the design stage; and their
// art made ahead of the frames that show them.
#include <engine/DisplayObjectContainer.h>
#include <engine/Geometry.h>
#include <engine/MovieClip.h>

#include <string>

namespace zorvik {

class Screen;

class OverlayKit {
public:
    OverlayKit() = delete;

    // The dimming cover of every overlay and pop-up over a round.
    static constexpr double COVER_ALPHA = 0.3;

    // The held game goes on.
    static void resumeRound();
    // The held game is disposed and forgotten and the game layer emptied; no score is recorded.
    static void leaveRound();
    // The overlay's cover and its clip `linkage` (named `name` unless empty) centred on the stage,
    // both added to `overlay`; the clip is returned.
    static engine::MovieClipPtr addCoveredClip(engine::DisplayObjectContainer& overlay, const std::string& linkage,
                                               const std::string& name = "");
    // Closes `overlay` (which stays alive until this returns) and lets the round go on.
    static void closeAndResume(Screen& overlay);

    // Makes, without drawing, the rasters `clip` shows through every frame of its timeline as it
    // plays from frame 1 placed on a layer drawn through `layer` (stage space). An overlay that comes
    // in on cue (the time-up banner zooming in, a pop-up) then plays without rasterising in its
    // frames. The clip is a scratch copy: it is left at its last frame.
    static void prepareTimeline(engine::MovieClip& clip, const engine::Matrix& layer);
};

}  // namespace zorvik
