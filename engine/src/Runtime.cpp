#include <engine/Art.h>
#include <engine/Input.h>
#include <engine/Runtime.h>
#include <engine/Scheduler.h>
#include <engine/TweenEngine.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "Broadcast.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(options),
      stage_(std::make_shared<Stage>(options.width, options.height)),
      application_(std::make_unique<EventDispatcher>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<TweenEngine>()),
      input_(std::make_unique<InputRouter>(*stage_)) {
    if (g_current) throw std::logic_error("a Runtime already exists");
    g_current = this;
    uint64_t s = options.seed;
    if (s == 0) s = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    rng_.seed(s);
    nextFrameAt_ = 0;
}

Runtime::~Runtime() {
    // Services go first (newest first), then the tree, so nothing outlives what it talks to.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    stage_->removeChildren();
    // What was queued for this run's coming screens is of no use to another.
    dropQueuedArt();
    if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no Runtime");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

double Runtime::random() { return std::generate_canonical<double, 53>(rng_) * (1.0 - 1e-16); }

void Runtime::post(std::function<void()> task) { posted_.push_back(std::move(task)); }

Connection Runtime::addTurnHook(std::function<void()> hook) {
    auto alive = std::make_shared<bool>(true);
    turnHooks_.push_back({std::move(hook), alive});
    return Connection(alive, nullptr);
}

Connection Runtime::onFrame(std::function<void()> fn) {
    auto alive = std::make_shared<bool>(true);
    frameHooks_.push_back({std::move(fn), alive});
    return Connection(alive, nullptr);
}

void Runtime::notifyActivate() {
    post([this] {
        application_->dispatchEvent(Event(Event::ACTIVATE));
        detail::broadcast(Event::ACTIVATE, application_.get());
    });
}

void Runtime::notifyDeactivate() {
    post([this] {
        application_->dispatchEvent(Event(Event::DEACTIVATE));
        detail::broadcast(Event::DEACTIVATE, application_.get());
    });
}

void Runtime::notifyExiting() {
    post([this] { application_->dispatchEvent(Event(Event::EXITING, false, true)); });
}

namespace {
template <class H>
void runAlive(std::vector<H>& hooks) {
    // Hooks added while running wait for the next round; disconnected ones are dropped.
    std::vector<H> snapshot = hooks;
    for (auto& h : snapshot)
        if (*h.alive) h.fn();
    std::erase_if(hooks, [](const H& h) { return !*h.alive; });
}
}  // namespace

void Runtime::drainPosted() {
    // Tasks posted by these tasks wait for the next turn, so input is delivered one at a time.
    size_t n = posted_.size();
    for (size_t i = 0; i < n && !posted_.empty(); ++i) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
}

void Runtime::frame() {
    ++frames_;
    tweens_->advance(now_);
    stage_->tickAll();
    runAlive(frameHooks_);
    detail::broadcast(Event::ENTER_FRAME);
    // Art made ahead for what comes next, a little each frame.
    makeQueuedArt(QUEUE_FRAME_MS);
    if (draw_) draw_();
}

bool Runtime::runTurn(int64_t nowMs) {
    if (nowMs > now_) now_ = nowMs;
    runAlive(turnHooks_);
    drainPosted();
    scheduler_->runDue(now_);
    if (now_ + 1e-9 >= nextFrameAt_) {
        // A late loop drops frames rather than running a burst of them.
        nextFrameAt_ += FRAME_MS;
        if (nextFrameAt_ < now_) nextFrameAt_ = std::floor(now_ / FRAME_MS + 1) * FRAME_MS;
        frame();
        return true;
    }
    return false;
}

void Runtime::advance(int64_t ms) {
    const int64_t target = now_ + std::max<int64_t>(ms, 0);
    for (;;) {
        // Deliver what is queued at the current time first.
        if (!posted_.empty()) {
            runTurn(now_);
            continue;
        }
        const int64_t frameAt = static_cast<int64_t>(std::ceil(nextFrameAt_ - 1e-9));
        const int64_t next = std::min(scheduler_->nextDue(), frameAt);
        if (next > target) break;
        runTurn(std::max(next, now_));
    }
    if (target > now_) now_ = target;
    scheduler_->runDue(now_);
}

void Runtime::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) {
        const int64_t frameAt = static_cast<int64_t>(std::ceil(nextFrameAt_ - 1e-9));
        advance(std::max<int64_t>(frameAt - now_, 0));
        if (static_cast<int64_t>(std::ceil(nextFrameAt_ - 1e-9)) == frameAt) runTurn(frameAt);
    }
}

int64_t getTimer() { return Runtime::current().now(); }
double random() { return Runtime::current().random(); }

}  // namespace engine
