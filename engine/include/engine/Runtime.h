#pragma once
// The single-threaded frame loop and the clock. One Runtime exists at a time; the window and the
// headless harness drive the same loop. Each turn: deliver queued input and lifecycle notices one at
// a time, fire due timers and delayed calls, then, when a frame is due, advance tweens and clip
// timelines, send enterFrame and draw.
#include <engine/Connection.h>
#include <engine/EventDispatcher.h>
#include <engine/Stage.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler;
class TweenEngine;
class InputRouter;

struct RuntimeOptions {
    int width = 1280;  // stage size in pixels
    int height = 800;
    uint64_t seed = 0;  // random source seed; 0 picks one from the wall clock
    bool headless = true;
};

class Runtime {
public:
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process; throws std::logic_error when there is none.
    static Runtime& current();
    static bool exists();

    const RuntimeOptions& options() const { return options_; }
    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    // Sends "activate", "deactivate" and "exiting" (lifecycle of the whole application).
    EventDispatcher& application() { return *application_; }
    Scheduler& scheduler() { return *scheduler_; }
    TweenEngine& tweens() { return *tweens_; }
    InputRouter& input() { return *input_; }

    // Milliseconds since the runtime started (virtual in headless runs).
    int64_t now() const { return now_; }
    uint64_t frameCount() const { return frames_; }
    // Uniform in [0, 1).
    double random();
    void seed(uint64_t s) { rng_.seed(s); }

    // Queues work for the start of the next turn (input, lifecycle, replies from the network).
    void post(std::function<void()> task);
    // Work run at the start of every turn, before queued tasks (network polling).
    Connection addTurnHook(std::function<void()> hook);
    // Per-frame callbacks run after clips advance and before enterFrame events.
    Connection onFrame(std::function<void()> fn);

    // Lifecycle notices, queued like input.
    void notifyActivate();
    void notifyDeactivate();
    void notifyExiting();
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Runs one turn with the clock set to `nowMs` (never moves backwards). Returns true if a frame ran.
    bool runTurn(int64_t nowMs);
    // Headless: moves the virtual clock forward, stepping through every due timer and frame.
    void advance(int64_t ms);
    // Headless: runs `n` frames.
    void advanceFrames(int n);
    // Drawing for the frame, installed by the window or the harness; headless runs draw on demand.
    void setFrameRenderer(std::function<void()> draw) { draw_ = std::move(draw); }

    // Services that hang off the runtime and die with it (sound, store, library ...), made on
    // first use with T(Runtime&).
    template <class T>
    T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) {
            auto p = std::make_shared<T>(*this);
            serviceOrder_.push_back(p);
            it = services_.emplace(std::type_index(typeid(T)), p).first;
        }
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    void setService(std::shared_ptr<T> svc) {
        serviceOrder_.push_back(svc);
        services_[std::type_index(typeid(T))] = svc;
    }

private:
    void frame();
    void drainPosted();
    RuntimeOptions options_;
    StagePtr stage_;
    std::unique_ptr<EventDispatcher> application_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<InputRouter> input_;
    int64_t now_ = 0;
    double nextFrameAt_ = 0;
    uint64_t frames_ = 0;
    bool quit_ = false;
    std::mt19937_64 rng_;
    std::deque<std::function<void()>> posted_;
    struct Hook {
        std::function<void()> fn;
        std::shared_ptr<bool> alive;
    };
    std::vector<Hook> turnHooks_;
    std::vector<Hook> frameHooks_;
    std::function<void()> draw_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
};

// Shorthands for the current runtime.
int64_t getTimer();
double random();

}  // namespace engine
