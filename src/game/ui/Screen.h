#pragma once
// Base of every full screen and overlay that the screen flow opens: a sprite built in its
// constructor that talks back by plain named events and is released by destroy(). destroy() is safe
// to call more than once (a screen may destroy itself before its last event, and the flow destroys it
// again): the release runs once.
#include <engine/Sprite.h>
#include <engine/Time.h>

namespace zorvik {

class Screen : public engine::Sprite {
public:
    void destroy() {
        if (destroyed_) return;
        destroyed_ = true;
        scope_.clear();
        onDestroy();
    }
    bool destroyed() const { return destroyed_; }
    // The screen flow marks a screen it has begun to change away from; true only the first time.
    bool beginLeaving() {
        if (leaving_) return false;
        leaving_ = true;
        return true;
    }

protected:
    // Releases what the screen holds beyond its scope (children, clips, sounds).
    virtual void onDestroy() { removeChildren(); }
    // Timers, delayed calls, per-frame work, tweens and listeners of the screen.
    engine::Scope scope_;

private:
    bool destroyed_ = false;
    bool leaving_ = false;
};

}  // namespace zorvik
