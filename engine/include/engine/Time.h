#pragma once
// One-shot delayed calls, and the Scope that a screen or view holds for everything time-driven it
// starts: delayed calls, per-frame callbacks, listener connections, timers and tweens. The clock
// itself is getTimer() (Runtime.h).
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Runtime.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A handle to a delayed call. Dropping it does not cancel the call.
class DelayedCall {
public:
    DelayedCall() = default;
    DelayedCall(uint64_t entry, std::weak_ptr<const void> life) : entry_(entry), life_(std::move(life)) {}
    void cancel();
    // Not yet run or cancelled.
    bool pending() const;

private:
    uint64_t entry_ = 0;
    std::weak_ptr<const void> life_;
};

// Runs `fn` once, `ms` from now on the runtime clock; a delay of 0 or less waits one frame, as a
// timer's does. Calls due at the same time run in the order they were asked for.
DelayedCall delayedCall(double ms, std::function<void()> fn);

// Owns what it started and ends it all when destroyed or cleared: pending delayed calls are
// cancelled, per-frame callbacks and connections disconnected, timers stopped and released, tweens
// killed (left where they stand). clear() may be called from one of the scope's own callbacks: the
// rest of that callback runs, nothing else of the scope does.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    DelayedCall delayedCall(double ms, std::function<void()> fn);
    // Runs `fn` every frame (Runtime::onFrame) until the scope ends.
    Connection onFrame(std::function<void()> fn);
    std::shared_ptr<Timer> timer(double delayMs, int repeatCount = 0);
    TweenHandle tween(DisplayObjectPtr target, double seconds, PropertyList endValues, TweenOptions opts = {});
    TweenHandle tweenFrom(DisplayObjectPtr target, double seconds, PropertyList startValues, TweenOptions opts = {});

    // A repeating timer (or one of `repeatCount` ticks) that calls `fn` on every tick, already
    // started.
    std::shared_ptr<Timer> every(double ms, std::function<void()> fn, int repeatCount = 0);
    // Plays `clip` on from where it stands and, when it reaches its last frame, stops it there,
    // takes it off its parent when `remove` is set, and calls `then`. A clip taken away before its
    // end (removed, or its scope ended) ends the watch without calling `then`. In a paused scope the
    // clip stands still with the rest.
    Connection whenAtEnd(MovieClipPtr clip, std::function<void()> then = {}, bool remove = false);

    // Pausing: running timers are stopped (and started again with a full delay on resume), tweens
    // paused, per-frame callbacks skipped, and held clips that were playing stopped (and played on).
    // Things added while the scope is paused start paused. Delayed calls are not paused: use a
    // one-shot timer for a wait that a pause must hold.
    void hold(MovieClipPtr clip);
    void pause();
    void resume();
    bool paused() const { return *paused_; }

    // Takes over the ending of something started elsewhere.
    void add(Connection c);
    Scope& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    DelayedCall track(DelayedCall call);
    TweenHandle track(TweenHandle tween);
    std::shared_ptr<Timer> track(std::shared_ptr<Timer> timer);

    void clear();

private:
    struct HeldClip {
        std::weak_ptr<MovieClip> clip;
        bool stoppedByPause = false;
    };
    struct PausedTimer {
        std::weak_ptr<Timer> timer;
    };
    std::vector<DelayedCall> calls_;
    std::vector<HeldClip> clips_;
    std::vector<PausedTimer> pausedTimers_;
    std::vector<TweenHandle> pausedTweens_;
    std::shared_ptr<bool> paused_ = std::make_shared<bool>(false);
    std::vector<Connection> connections_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<TweenHandle> tweens_;
};

}  // namespace engine
