/*
 * Builds tween states from property lists and hands them to the engine, which owns and advances
 * them. Handles hold weak references, so one that outlives its tween simply reports inactive.
 * Tween::to() and Tween::from() both validate through makeState() before anything is added, so bad
 * input throws without leaving a half-made tween in the engine. Pausing and ending work on the
 * state itself, while completing needs a live engine.
 */
#include <engine/Runtime.h>
#include <engine/Tween.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "TweenState.h"

namespace engine {

using detail::TweenState;

namespace {

TweenEngine::Impl* engineImpl() { return Runtime::exists() ? &Runtime::current().tweens().impl() : nullptr; }

int64_t clockNow() { return Runtime::exists() ? Runtime::current().now() : 0; }

double msOf(double seconds) { return seconds > 0 ? seconds * 1000.0 : 0.0; }  // NaN and negatives: 0

std::shared_ptr<TweenState> makeState(DisplayObjectPtr target, double seconds, const PropertyList& values,
                                      TweenOptions& opts) {
    if (!target) throw std::invalid_argument("tween: no target object");
    auto st = std::make_shared<TweenState>();
    // The raw address stays as the lookup key after the target reference is released, so an ended
    // tween can still be removed from the engine's index.
    st->key = target.get();
    // Expands "scale" into both axes, so a scale of 2 gives scaleX 2 and scaleY 2. The lambda
    // reads target by reference, so its calls must come before target is moved into the state.
    const auto named = [&](const PropertyList& list) {
        PropertyList out;
        for (auto& [prop, value] : list) {
            if (prop == "scale") {
                out.push_back({"scaleX", value});
                out.push_back({"scaleY", value});
                continue;
            }
            if (!target->isTweenable(prop)) throw std::invalid_argument("tween: unknown property \"" + prop + "\"");
            out.push_back({prop, value});
        }
        return out;
    };
    const PropertyList ends = named(values);
    std::vector<PropertyList> path;
    for (auto& point : opts.path) path.push_back(named(point));
    st->target = std::move(target);
    for (auto& [prop, value] : ends) {
        // A named reference for the lambda: clang before 16 cannot capture a structured binding.
        const std::string& name = prop;
        auto it = std::find_if(st->tracks.begin(), st->tracks.end(), [&](auto& t) { return t.prop == name; });
        if (it == st->tracks.end()) {
            detail::TweenTrack track;
            track.prop = prop;
            it = st->tracks.insert(st->tracks.end(), std::move(track));
        }
        it->end = value;  // a property named twice takes its last value
    }
    for (auto& point : path) {
        if (point.size() != path.front().size())
            throw std::invalid_argument("tween path: every point must name the same properties");
        for (auto& [prop, value] : point) {
            const std::string& name = prop;
            auto it = std::find_if(st->tracks.begin(), st->tracks.end(), [&](auto& t) { return t.prop == name; });
            if (it == st->tracks.end())
                throw std::invalid_argument("tween path: property \"" + prop + "\" has no end value");
            // Turns points into one list per property: points {x 10, y 0} and {x 20, y 5} give x
            // the waypoints 10, 20 and y 0, 5.
            it->through.push_back(value);
        }
    }
    // Equal sizes do not prove equal names: points {x} and {y} pass the size check, but each track
    // then has one waypoint for two points. A property with an end value and no waypoints is
    // allowed.
    for (auto& tr : st->tracks)
        if (!tr.through.empty() && tr.through.size() != path.size())
            throw std::invalid_argument("tween path: every point must name the same properties");
    st->ease = opts.ease;
    st->durationMs = msOf(seconds);
    st->delayMs = msOf(opts.delay);
    // Any negative count becomes -1, which repeats forever if the duration is above zero. A repeat
    // of 2 means three runs.
    st->repeat = std::max(opts.repeat, -1);
    st->yoyo = opts.yoyo;
    st->onStart = std::move(opts.onStart);
    st->onUpdate = std::move(opts.onUpdate);
    st->onComplete = std::move(opts.onComplete);
    st->createdAt = clockNow();
    return st;
}

void pauseState(TweenState& st) {
    if (st.ended || st.paused) return;
    st.paused = true;
    st.pausedAt = clockNow();
}

void resumeState(TweenState& st) {
    if (st.ended || !st.paused) return;
    st.paused = false;
    // Paused time is subtracted from the tween's age, delay included. Created at 1000, paused at
    // 1200 and resumed at 1700, it is 500 ms old at 2000. The floor of 0 covers clockNow()
    // returning 0 once the runtime is gone.
    st.pausedTotal += std::max<int64_t>(clockNow() - st.pausedAt, 0);
}

template <class F>
void forTweensOf(const DisplayObject* target, F fn) {
    auto* impl = engineImpl();
    if (!impl || !target) return;
    // of() returns a copy that keeps the states alive, so callbacks run by fn may start or end
    // tweens during the loop. The ended check skips those an earlier callback finished.
    for (auto& st : impl->of(target))
        if (!st->ended) fn(*impl, *st);
}

}  // namespace

TweenHandle Tween::to(DisplayObjectPtr target, double seconds, PropertyList endValues, TweenOptions opts) {
    auto& impl = Runtime::current().tweens().impl();
    auto st = makeState(std::move(target), seconds, endValues, opts);
    // Added before claiming. With a delay, the claim waits until the delay has passed, so start
    // values are read then and other tweens keep their properties until that moment.
    impl.add(st);
    // Without a delay the tween starts from where things stand now.
    if (st->delayMs <= 0) impl.claim(*st);
    return TweenHandle(st);
}

TweenHandle Tween::from(DisplayObjectPtr target, double seconds, PropertyList startValues, TweenOptions opts) {
    auto& impl = Runtime::current().tweens().impl();
    auto st = makeState(std::move(target), seconds, startValues, opts);
    st->fromValues = true;
    // The given values become the start and the current ones the end: with x at 100 and a start
    // value of 0, x runs from 0 to 100. If another tween is moving x, its momentary value becomes
    // the end.
    for (auto& tr : st->tracks) {
        tr.start = tr.end;
        tr.end = st->target->getProperty(tr.prop);
    }
    impl.add(st);
    // Claimed and applied even when there is a delay, so the target shows its start values while
    // waiting.
    impl.claim(*st);
    TweenEngine::Impl::apply(*st, 0.0);
    return TweenHandle(st);
}

void Tween::killTweensOf(const DisplayObject* target, bool complete) {
    forTweensOf(target, [complete](TweenEngine::Impl& impl, TweenState& st) {
        if (complete) impl.complete(st);
        else TweenEngine::Impl::end(st);
    });
}

void Tween::pauseTweensOf(const DisplayObject* target) {
    forTweensOf(target, [](TweenEngine::Impl&, TweenState& st) { pauseState(st); });
}

void Tween::resumeTweensOf(const DisplayObject* target) {
    forTweensOf(target, [](TweenEngine::Impl&, TweenState& st) { resumeState(st); });
}

void TweenHandle::pause() {
    if (auto st = state_.lock()) pauseState(*st);
}

void TweenHandle::resume() {
    if (auto st = state_.lock()) resumeState(*st);
}

// Completing writes the final values and runs onComplete, but not onStart or onUpdate. A plain
// kill leaves the target where it is and drops the callbacks uncalled, as does completing without
// a runtime.
void TweenHandle::kill(bool complete) {
    auto st = state_.lock();
    if (!st || st->ended) return;
    if (!complete) {
        TweenEngine::Impl::end(*st);
    } else if (auto* impl = engineImpl()) {
        impl->complete(*st);
    } else {
        TweenEngine::Impl::end(*st);
    }
}

bool TweenHandle::active() const {
    auto st = state_.lock();
    return st && !st->ended;
}

bool TweenHandle::paused() const {
    auto st = state_.lock();
    return st && !st->ended && st->paused;
}

}  // namespace engine
