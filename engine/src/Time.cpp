/*
 * Lets a Scope start delayed calls, frame callbacks, timers, tweens and watched clips, and later
 * pause or drop them together. What it starts goes through add(), track() or hold(), which drop
 * dead entries before storing the new one. pause() records what it stopped itself and resume()
 * restarts just that, so an item already stopped by its user stays stopped; delayed calls are not
 * held back. clear() empties the lists first and ends the entries afterwards.
 */
#include <engine/Runtime.h>
#include <engine/Scheduler.h>
#include <engine/Time.h>
#include <engine/TweenEngine.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The token expires with the tween engine it came from, so an id issued by a runtime that is gone
// is not looked up in a later one.
bool reachable(const std::weak_ptr<const void>& life) { return !life.expired() && Runtime::exists(); }
}  // namespace

void DelayedCall::cancel() {
    if (entry_ != 0 && reachable(life_)) Runtime::current().scheduler().cancel(entry_);
    // Zero marks this handle as spent, so a second cancel does nothing. Other copies keep the id
    // and learn of the cancel by asking the scheduler.
    entry_ = 0;
}

bool DelayedCall::pending() const {
    return entry_ != 0 && reachable(life_) && Runtime::current().scheduler().pending(entry_);
}

DelayedCall delayedCall(double ms, std::function<void()> fn) {
    auto& rt = Runtime::current();
    // Rounded up so the cast below cannot shorten the wait: 10.2 becomes 11. Zero, negatives and
    // NaN become one frame, also rounded up.
    const double wait = std::ceil(Timer::clampDelay(ms));
    const auto id = rt.scheduler().schedule(rt.now() + static_cast<int64_t>(wait), std::move(fn));
    return DelayedCall(id, rt.tweens().lifetime());
}

DelayedCall Scope::delayedCall(double ms, std::function<void()> fn) {
    return track(engine::delayedCall(ms, std::move(fn)));
}

Connection Scope::onFrame(std::function<void()> fn) {
    // Captures a copy of the pointer rather than the scope, so the callback sees the current pause
    // state on each frame.
    auto c = Runtime::current().onFrame([paused = paused_, fn = std::move(fn)] {
        if (!*paused) fn();
    });
    add(c);
    return c;
}

std::shared_ptr<Timer> Scope::timer(double delayMs, int repeatCount) {
    return track(std::make_shared<Timer>(delayMs, repeatCount));
}

TweenHandle Scope::tween(DisplayObjectPtr target, double seconds, PropertyList endValues, TweenOptions opts) {
    return track(Tween::to(std::move(target), seconds, std::move(endValues), std::move(opts)));
}

TweenHandle Scope::tweenFrom(DisplayObjectPtr target, double seconds, PropertyList startValues, TweenOptions opts) {
    return track(Tween::from(std::move(target), seconds, std::move(startValues), std::move(opts)));
}

std::shared_ptr<Timer> Scope::every(double ms, std::function<void()> fn, int repeatCount) {
    auto t = timer(ms, repeatCount);
    add(t->addEventListener(TimerEvent::TIMER, [fn = std::move(fn)](Event&) { fn(); }));
    t->start();
    // In a paused scope the new timer is stopped at once and queued, so resume() gives it its
    // first start that lasts.
    if (*paused_) {
        t->stop();
        pausedTimers_.push_back({t});
    }
    return t;
}

Connection Scope::whenAtEnd(MovieClipPtr clip, std::function<void()> then, bool remove) {
    if (!clip) return {};
    hold(clip);
    if (!*paused_ && !clip->atLastFrame()) clip->play();
    std::weak_ptr<MovieClip> weak = clip;
    // A clip that began without a parent is not mistaken for a removed one; losing a parent it did
    // have ends the watch without calling then.
    const bool hadParent = clip->parent() != nullptr;
    auto watch = std::make_shared<Connection>();
    // The watch holds only a weak reference: a clip dropped by its owner ends it quietly.
    *watch = onFrame([weak, hadParent, remove, then = std::move(then), watch] {
        auto c = weak.lock();
        if (!c || (hadParent && !c->parent())) {
            watch->disconnect();
            return;
        }
        if (!c->atLastFrame()) return;
        // Disconnecting before then() runs keeps the callback to one call, even if it plays the
        // clip again.
        watch->disconnect();
        c->stop();
        if (remove) c->removeFromParent();
        if (then) then();
    });
    return *watch;
}

void Scope::hold(MovieClipPtr clip) {
    if (!clip) return;
    std::erase_if(clips_, [](const HeldClip& h) { return h.clip.expired(); });
    for (const auto& held : clips_)
        if (held.clip.lock() == clip) return;  // held already
    HeldClip h{clip, false};
    // A clip added during a pause is treated as if pause() had met it playing: stopped now,
    // flagged for resume().
    if (*paused_ && clip->isPlaying()) {
        clip->stop();
        h.stoppedByPause = true;
    }
    clips_.push_back(std::move(h));
}

void Scope::pause() {
    if (*paused_) return;
    *paused_ = true;
    for (auto& t : timers_)
        if (t->running()) {
            t->stop();
            pausedTimers_.push_back({t});
        }
    for (auto& t : tweens_)
        if (t.active() && !t.paused()) {
            t.pause();
            pausedTweens_.push_back(t);
        }
    for (auto& h : clips_)
        if (auto c = h.clip.lock(); c && c->isPlaying()) {
            c->stop();
            h.stoppedByPause = true;
        }
}

void Scope::resume() {
    if (!*paused_) return;
    *paused_ = false;
    // Moved to locals before anything restarts, so the tween and timer loops do not depend on the
    // member lists.
    auto timers = std::move(pausedTimers_);
    auto tweens = std::move(pausedTweens_);
    pausedTimers_.clear();
    pausedTweens_.clear();
    for (auto& h : clips_)
        if (auto c = h.clip.lock(); c && h.stoppedByPause) {
            h.stoppedByPause = false;
            c->play();
        }
    for (auto& t : tweens) t.resume();
    // start() begins a whole delay again: a 1000 ms timer paused after 400 ms ticks 1000 ms after
    // the resume. Its tick count is kept unless it had finished.
    for (auto& p : timers)
        if (auto t = p.timer.lock()) t->start();
}

// Finished entries are dropped as new ones come, so a long-lived scope does not grow.
void Scope::add(Connection c) {
    std::erase_if(connections_, [](const Connection& x) { return !x.connected(); });
    connections_.push_back(std::move(c));
}

DelayedCall Scope::track(DelayedCall call) {
    std::erase_if(calls_, [](const DelayedCall& x) { return !x.pending(); });
    calls_.push_back(call);
    return call;
}

TweenHandle Scope::track(TweenHandle tween) {
    std::erase_if(tweens_, [](const TweenHandle& x) { return !x.active(); });
    tweens_.push_back(tween);
    // A tween made in a paused scope has already been set up, and a from-tween has already moved
    // its target; only its progress waits for resume().
    if (*paused_ && tween.active() && !tween.paused()) {
        tween.pause();
        pausedTweens_.push_back(tween);
    }
    return tween;
}

std::shared_ptr<Timer> Scope::track(std::shared_ptr<Timer> timer) {
    // A stopped timer nobody else holds can never tick again.
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t.use_count() == 1 && !t->running(); });
    if (timer) timers_.push_back(timer);
    return timer;
}

void Scope::clear() {
    // Everything is moved out first: ending an entry can release captures that destroy this scope's
    // owner, so nothing below touches a member.
    auto calls = std::move(calls_);
    auto connections = std::move(connections_);
    auto timers = std::move(timers_);
    auto tweens = std::move(tweens_);
    calls_.clear();
    connections_.clear();
    timers_.clear();
    tweens_.clear();
    clips_.clear();
    pausedTimers_.clear();
    pausedTweens_.clear();
    *paused_ = false;
    for (auto& c : calls) c.cancel();
    for (auto& c : connections) c.disconnect();
    for (auto& t : timers) t->stop();
    for (auto& t : tweens) t.kill();
}

}  // namespace engine
