#pragma once
// The desktop application: an SDL window showing the stage, with the frame loop in real time.
// The stage is the window's drawable size (a resize sends the stage's "resize"). Mouse and touch
// become pointer and touch input, Escape and the Android back key the system back key (left to its
// default it closes the application), losing focus or being minimised "deactivate", regaining it
// "activate", and closing the window "exiting" followed by the end of the loop.
#include <engine/Runtime.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AppOptions {
    std::string title = "engine";
    // The window's size before it is fitted to the screen (shrunk to fit, keeping the aspect).
    int width = 1280;
    int height = 800;
    uint32_t background = 0x000000;  // 0xRRGGBB behind the stage
    uint64_t seed = 0;               // random source; 0 picks one from the wall clock
    // Say on stderr when the window is open and when the first frame reaches it, as milliseconds
    // of the wall clock (traceStart() lines), for timing a start from outside.
    bool traceStart = false;
    // Called right after each frame is sent to the display (benchmarks count them); may be empty.
    std::function<void()> presented = nullptr;
};

// One line "<what> at <ms of the wall clock since 1970>" on stderr, for timing a start.
void traceStart(const char* what);

class App {
public:
    // Opens the window and makes the Runtime; throws std::runtime_error when there is no display.
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Runtime& runtime();
    // True when the window draws through the software renderer (no GPU renderer was available).
    bool softwareRenderer() const;

    // One turn of the loop with the clock at `nowMs`: platform events become queued input, then
    // Runtime::runTurn (which draws when a frame is due). Returns false once the application has
    // sent "exiting" and is to end.
    bool step(int64_t nowMs);
    // Steps in real time at 60 frames per second until the application ends. Returns the exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opens the window, calls `start` to build the first scene, runs until the application ends.
// Returns the process exit status (1 when the window cannot be opened, with the reason on stderr).
int runApp(AppOptions options, std::function<void(Runtime&)> start);

}  // namespace engine
