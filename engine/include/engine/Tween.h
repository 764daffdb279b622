#pragma once
// Tweens of named display properties ("x", "alpha", or any number in the open record) over a
// duration. The same policies hold everywhere:
// - the default easing is quad-out;
// - a killed tween leaves its properties where they stand, unless `complete` is asked for: then
//   they jump to the values the tween would end on and onComplete runs;
// - a tween that starts moving a property takes it over from any tween already moving it; the older
//   tween keeps its other properties, and one left with none ends without onComplete;
// - tweens advance on frame ticks by elapsed time; at its end a tween sets the exact end values,
//   runs onUpdate once more and then onComplete.
// A tween holds its target alive until it ends or is killed. Killing tweens (itself included),
// starting new ones, or destroying the target's owner from any callback is safe.
#include <engine/DisplayObject.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, BackIn, BackOut, BackInOut };

// The eased progress for linear progress t (0 at the start, 1 at the end). Back easings overshoot.
double ease(Ease e, double t);

// Property name -> value, in the order given: {{"x", 100}, {"alpha", 0}}.
using PropertyList = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    Ease ease = Ease::QuadOut;
    double delay = 0;  // seconds before the tween starts (and reads its start values)
    // Extra runs after the first; -1 repeats until killed. With yoyo every other run goes backwards,
    // so yoyo with one repeat goes there and back and ends on the start values.
    int repeat = 0;
    bool yoyo = false;
    // Points the motion passes through, in order, on its way to the end values; each point names the
    // same properties, all of them among the end values. Built from quadratic Bézier segments that
    // meet at the points, one segment per stretch between points, each taking an equal share of the
    // time.
    std::vector<PropertyList> path;
    std::function<void()> onStart;     // when the delay is over and the tween first moves
    std::function<void()> onUpdate;    // after every step, the last included
    std::function<void()> onComplete;  // after the last step
};

namespace detail {
struct TweenState;
}

// A handle to one tween. It does not own the tween: dropping it changes nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenState> s) : state_(std::move(s)) {}

    // Pausing stops the clock of the tween (its delay included); resuming shifts its finish by the
    // time it was paused.
    void pause();
    void resume();
    void kill(bool complete = false);
    // Not yet ended or killed.
    bool active() const;
    bool paused() const;

private:
    std::weak_ptr<detail::TweenState> state_;
};

class Tween {
public:
    // Tweens from where the properties stand when the tween starts to `endValues`.
    static TweenHandle to(DisplayObjectPtr target, double seconds, PropertyList endValues, TweenOptions opts = {});
    // Sets the properties to `startValues` at once and tweens them back to where they stood.
    static TweenHandle from(DisplayObjectPtr target, double seconds, PropertyList startValues, TweenOptions opts = {});
    // Kills every tween of `target`; with `complete`, each jumps to its end and runs onComplete.
    static void killTweensOf(const DisplayObject* target, bool complete = false);
    static void pauseTweensOf(const DisplayObject* target);
    static void resumeTweensOf(const DisplayObject* target);
};

}  // namespace engine
