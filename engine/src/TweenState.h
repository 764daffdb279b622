#pragma once
// What the tween engine keeps of one tween. Ended tweens stay in the engine's list until its next
// frame, so killing one never edits a list somebody is walking.
#include <engine/Tween.h>
#include <engine/TweenEngine.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// One property of a tween: its start, the points it passes through and its end.
struct TweenTrack {
    std::string prop;
    double start = 0;
    double end = 0;
    std::vector<double> through;   // path points, in order
    std::vector<double> controls;  // one Bézier control value per segment, set when the start is known

    // The value at eased progress p: exactly the start at 0 and the end at 1.
    double valueAt(double p) const;
    // Fills `controls` from start, through and end.
    void buildPath();
};

struct TweenState {
    DisplayObjectPtr target;
    const DisplayObject* key = nullptr;  // the target, for look-ups; valid while the tween is active
    std::vector<TweenTrack> tracks;
    Ease ease = Ease::QuadOut;
    double durationMs = 0;
    double delayMs = 0;
    int repeat = 0;
    bool yoyo = false;
    std::function<void()> onStart, onUpdate, onComplete;

    int64_t createdAt = 0;
    int64_t pausedAt = 0;
    int64_t pausedTotal = 0;
    bool paused = false;
    bool fromValues = false;  // start values were given ("from" tweens), not read at the start
    bool claimed = false;     // start values known and properties taken over from older tweens
    bool begun = false;       // onStart has run
    bool ended = false;

    // Eased progress of the last step: 0 for yoyo tweens that come back, else 1.
    double finalProgress() const { return yoyo && repeat > 0 && repeat % 2 == 1 ? 0.0 : 1.0; }
};

}  // namespace engine::detail

namespace engine {

struct TweenEngine::Impl {
    std::vector<std::shared_ptr<detail::TweenState>> tweens;  // in order of creation
    // The same tweens by target, in order of creation: starting, killing or pausing the tweens of
    // one object looks at that object's tweens only, not at every running one.
    std::unordered_map<const DisplayObject*, std::vector<std::shared_ptr<detail::TweenState>>> byTarget;
    void add(std::shared_ptr<detail::TweenState> st);
    // A copy of the target's list (callbacks run meanwhile may start or end tweens).
    std::vector<std::shared_ptr<detail::TweenState>> of(const DisplayObject* key) const;
    // Drops ended tweens from both lists.
    void sweep();

    // Reads the start values (tweens "to") and takes the properties over from older tweens.
    void claim(detail::TweenState& st);
    // Moves one tween to clock time `now`.
    void step(detail::TweenState& st, int64_t now);
    // Jumps to the final values and runs onComplete.
    void complete(detail::TweenState& st);
    // Ends the tween, then runs onComplete.
    static void finish(detail::TweenState& st);
    // Ends without callbacks, releasing the target and the callbacks.
    static void end(detail::TweenState& st);
    static void apply(detail::TweenState& st, double progress);
};

}  // namespace engine
