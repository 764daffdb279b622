#include <engine/TweenEngine.h>

#include <algorithm>
#include <cmath>

#include "TweenState.h"

namespace engine {

using detail::TweenState;

namespace {
// Runs one callback of a tween. The callback is moved out while it runs, so the tween may be killed
// (which releases its callbacks) from inside it without destroying the function that is running.
void run(TweenState& st, std::function<void()> TweenState::*member) {
    auto fn = std::move(st.*member);
    st.*member = nullptr;
    if (fn) fn();
    if (!st.ended) st.*member = std::move(fn);
}
}  // namespace

TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>()), life_(std::make_shared<const int>(0)) {}

TweenEngine::~TweenEngine() {
    life_.reset();
    // Ending a tween releases callbacks whose captures may reach back into the tweens; they only
    // ever touch tween states, never this list, once it has been moved out.
    auto list = std::move(impl_->tweens);
    impl_->tweens.clear();
    impl_->byTarget.clear();
    for (auto& st : list) Impl::end(*st);
}

size_t TweenEngine::size() const {
    return static_cast<size_t>(
        std::count_if(impl_->tweens.begin(), impl_->tweens.end(), [](auto& st) { return !st->ended; }));
}

void TweenEngine::advance(int64_t nowMs) {
    auto snapshot = impl_->tweens;  // tweens started by callbacks wait for the next frame
    for (auto& st : snapshot) impl_->step(*st, nowMs);
    impl_->sweep();
}

void TweenEngine::Impl::add(std::shared_ptr<TweenState> st) {
    byTarget[st->key].push_back(st);
    tweens.push_back(std::move(st));
}

std::vector<std::shared_ptr<TweenState>> TweenEngine::Impl::of(const DisplayObject* key) const {
    auto it = byTarget.find(key);
    return it == byTarget.end() ? std::vector<std::shared_ptr<TweenState>>{} : it->second;
}

void TweenEngine::Impl::sweep() {
    bool any = false;
    for (auto& st : tweens) {
        if (!st->ended) continue;
        any = true;
        if (auto it = byTarget.find(st->key); it != byTarget.end()) {
            std::erase_if(it->second, [](auto& s) { return s->ended; });
            if (it->second.empty()) byTarget.erase(it);
        }
    }
    if (any) std::erase_if(tweens, [](auto& st) { return st->ended; });
}

void TweenEngine::Impl::end(TweenState& st) {
    if (st.ended) return;
    st.ended = true;
    // Destroyed when this function returns, after the state is consistent.
    auto target = std::move(st.target);
    auto a = std::move(st.onStart);
    auto b = std::move(st.onUpdate);
    auto c = std::move(st.onComplete);
    st.target = nullptr;
    st.onStart = st.onUpdate = st.onComplete = nullptr;
}

void TweenEngine::Impl::apply(TweenState& st, double progress) {
    if (!st.target) return;
    for (auto& tr : st.tracks) st.target->setProperty(tr.prop, tr.valueAt(progress));
}

void TweenEngine::Impl::claim(TweenState& st) {
    if (st.claimed) return;
    st.claimed = true;
    for (auto& tr : st.tracks) {
        if (st.target && !st.fromValues) tr.start = st.target->getProperty(tr.prop);
        tr.buildPath();
    }
    for (auto& other : of(st.key)) {
        if (other.get() == &st || other->ended || !other->claimed || other->key != st.key) continue;
        const auto taken = std::erase_if(other->tracks, [&](const detail::TweenTrack& ot) {
            return std::any_of(st.tracks.begin(), st.tracks.end(), [&](auto& t) { return t.prop == ot.prop; });
        });
        // A tween whose every property was taken over ends quietly.
        if (taken > 0 && other->tracks.empty()) end(*other);
    }
}

void TweenEngine::Impl::complete(TweenState& st) {
    if (st.ended) return;
    claim(st);
    apply(st, st.finalProgress());
    finish(st);
}

void TweenEngine::Impl::finish(TweenState& st) {
    auto keep = st.target;  // onComplete may drop the last other owner of the target
    auto fn = std::move(st.onComplete);
    end(st);
    if (fn) fn();
}

void TweenEngine::Impl::step(TweenState& st, int64_t now) {
    if (st.ended || st.paused) return;
    const double elapsed = static_cast<double>(now - st.createdAt - st.pausedTotal);
    if (elapsed < st.delayMs) return;
    claim(st);
    if (!st.begun) {
        st.begun = true;
        run(st, &TweenState::onStart);
        if (st.ended) return;
    }
    const double t = elapsed - st.delayMs;
    const bool forever = st.repeat < 0 && st.durationMs > 0;
    const double total = st.durationMs > 0 ? st.durationMs * (st.repeat + 1.0) : 0.0;
    if (!forever && t >= total) {
        apply(st, st.finalProgress());
        auto keep = st.target;
        run(st, &TweenState::onUpdate);
        if (!st.ended) finish(st);
        return;
    }
    const double cycle = std::floor(t / st.durationMs);
    double f = (t - cycle * st.durationMs) / st.durationMs;
    if (st.yoyo && std::fmod(cycle, 2.0) == 1.0) f = 1 - f;
    apply(st, ease(st.ease, f));
    auto keep = st.target;
    run(st, &TweenState::onUpdate);
}

}  // namespace engine
