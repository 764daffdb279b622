#pragma once
// Headless harness for tests and benchmarks: a runtime on a virtual clock, synthetic input at design
// coordinates delivered through the real loop and hit testing, lifecycle notices, a seeded random
// source, lookup by name path and PNG snapshots of the stage.
#include <engine/Calendar.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/Runtime.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class OffscreenCanvas;
}

namespace engine::testing {

// The folder screenshots go to: $ZORVIK_SCREENS_DIR, else the build's screens folder.
std::string screensDir();

class Headless {
public:
    // The harness never seeds from the wall clock: `options.seed` is used as given (0 included).
    explicit Headless(RuntimeOptions options = {});
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Runtime& runtime() { return runtime_; }
    Stage& stage() { return runtime_.stage(); }

    // ---- time ----
    int64_t now() const { return runtime_.now(); }
    void advance(int64_t ms) { runtime_.advance(ms); }
    void advanceFrames(int n) { runtime_.advanceFrames(n); }

    // ---- pointer, at design (= stage) coordinates; each event is one turn of the loop ----
    void move(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    void click(double x, double y);
    // Press at `from`, move through `steps` evenly spaced points ending at `to` with
    // `framesPerStep` frames before each, release at `to`.
    void drag(Point from, Point to, int steps = 10, int framesPerStep = 1);
    void leave();

    // ---- touch points ----
    void touchBegin(int id, double x, double y);
    void touchMove(int id, double x, double y);
    void touchEnd(int id, double x, double y);

    // ---- keys: each returns true when a listener prevented the default action ----
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);
    // The system back key pressed and released.
    bool pressBack();

    // ---- application lifecycle ----
    void activate();
    void deactivate();
    void exiting();

    // ---- random source ----
    void seed(uint64_t s) { runtime_.seed(s); }
    double random() { return runtime_.random(); }

    // ---- calendar: Calendar::now() follows the virtual clock from a fixed start, never the wall
    // clock (defaultCalendarStart() unless a test sets another) ----
    static Date defaultCalendarStart();
    // From now on Calendar::now() reads `date`, and moves on with advance().
    void setCalendarNow(Date date);

    // ---- lookup: a dotted name path ("game.uiLayer.startBgMc.btn_start") from the stage or `from` ----
    // find() gives nullptr when a name is missing; get() throws std::runtime_error naming it.
    DisplayObjectPtr find(std::string_view path);
    static DisplayObjectPtr find(const DisplayObjectContainer& from, std::string_view path);
    DisplayObjectPtr get(std::string_view path);
    static DisplayObjectPtr get(const DisplayObjectContainer& from, std::string_view path);
    template <class T>
    std::shared_ptr<T> findAs(std::string_view path) {
        return std::dynamic_pointer_cast<T>(find(path));
    }

    // ---- pictures ----
    // Draws the stage with the software renderer and saves `<screensDir()>/<name>.png` (".png" is
    // added when missing). Returns the path written, or an empty string on failure.
    std::string savePng(const std::string& name, uint32_t background = 0xffffff);
    // Draws the stage offscreen at its size (kept between calls, so textures stay cached).
    OffscreenCanvas& draw(uint32_t background = 0xffffff);

private:
    // Queues `task` like platform input and runs the loop until it (and whatever it posts) is done.
    void deliver(std::function<void()> task);
    Runtime runtime_;
    std::unique_ptr<OffscreenCanvas> canvas_;
};

}  // namespace engine::testing
