#pragma once
// A pop-up of the round runner's extra-time flow: a library clip centred on the design stage over a
// black cover that dims the paused game and takes every press that misses the clip. Its buttons
// answer until it is muted or closed; closing removes it from the display and ends everything it
// started (listeners, tweens), so a late press or tween never reaches a pop-up that is gone.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include <functional>
#include <memory>
#include <string>

namespace zorvik {

class RoundPopUp : public engine::Sprite {
public:
    // The clip's centre on the design stage.
    static constexpr double CENTRE_X = 640;
    static constexpr double CENTRE_Y = 400;

    RoundPopUp(const std::string& linkage, double coverAlpha);
    ~RoundPopUp() override;
    // Makes the rasters of the pop-up `linkage` as it first shows on a layer drawn through `layer`
    // (stage space), before it is opened; gives the scratch clip it made them from.
    static engine::MovieClipPtr prepare(const std::string& linkage, const engine::Matrix& layer);

    const engine::MovieClipPtr& clip() const { return clip_; }
    // The clip's child button `name`, or null when the clip has none.
    engine::MovieClipPtr button(const std::string& name) const;

    // Runs `fn` when the clip's child `name` is clicked, while the pop-up answers. A missing child
    // is skipped.
    void onClick(const std::string& name, std::function<void()> fn);
    // Shows frame 2 of the button while it is held down, frame 1 when released or left.
    void pressLook(const std::string& name);
    // Grows the clip from nothing to full size.
    void grow(double seconds);

    // Stops answering the buttons; the pop-up stays on the display.
    void mute();
    bool answering() const { return answering_; }
    // Mutes it and removes it from the display. Safe to call again.
    void close();

private:
    static engine::MovieClipPtr makeClip(const std::string& linkage);
    engine::MovieClipPtr clip_;
    engine::Scope scope_;
    bool answering_ = true;
};

}  // namespace zorvik
