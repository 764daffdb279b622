#pragma once
// The time-up overlay: a dimming cover and the `timeUpMc` animation, which plays once. Presses do
// nothing; at the animation's last frame the overlay closes and hands over: "end" to the end screen
// (`state` is its type: 1 for the duel's result page), "item" to the extra-time offer.
#include <engine/MovieClip.h>

#include <string>

#include "game/ui/Screen.h"

namespace zorvik {

class TimeUpUI : public Screen {
public:
    static constexpr const char* TIME_UP_CLIP = "com.common.timeUpMc";
    static constexpr const char* SOUND_TIME_UP = "com.c.sound_timeUp";
    explicit TimeUpUI(std::string goWhere, int state = 0);
    // Makes the rasters of the animation through its whole timeline, as shown on a layer drawn
    // through `layer`: the round does it while it opens, so the time-up plays smoothly.
    static void prepare(const engine::Matrix& layer);

    const engine::MovieClipPtr& anim() const { return anim_; }

private:
    void onDestroy() override;
    std::string goWhere_;
    int state_;
    engine::MovieClipPtr anim_;
};

}  // namespace zorvik
