#pragma once
// Benchmark tooling: what the window benchmarks' in-program players share. Presses go through the
// runtime's input queue, the calls the window's mouse events become, and are held a few frames; a
// tap lands on the middle of what it aims at; every screen change is said on stderr as
// "bench: step <name>" and is left a while to come in before anything is touched.
#include <engine/Runtime.h>

#include "game/ui/Screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zorvik {

class StartBgUI;

class BenchWalk {
public:
    static constexpr int HOLD_FRAMES = 3;  // a press lasts about 50 ms

protected:
    BenchWalk(engine::Runtime& runtime, int settleFrames) : runtime_(runtime), settleFrames_(settleFrames) {}

    // The start of each frame: lifts a press that is due and says a change of step. Gives the
    // step, and whether it changed in this frame.
    std::string beginFrame(bool& changed);
    // A press is held, or a screen is still coming in.
    bool waiting() const { return up_.has_value() || frame_ < waitUntil_; }
    void waitFrames(uint64_t n) { waitUntil_ = frame_ + n; }
    uint64_t frameCount() const { return frame_; }

    // The screen on top of the ui layer (overlays included), if any.
    static std::shared_ptr<Screen> topScreen();
    void tapOn(const engine::DisplayObject& target);
    void press(engine::Point p);
    void backKey();
    // The day's reward claimed when it shows over the start screen: true when it did.
    bool claimReward(StartBgUI& start);
    // From the start screen to `code`'s card, open as if it had been reached.
    void toCard(StartBgUI& start, int code);
    // On the pause menu: `leave` to the start screen, else back to the round.
    void onPauseMenu(Screen& menu, bool leave);

    engine::Runtime& runtime_;

private:
    const int settleFrames_;
    std::string step_ = "(start)";
    uint64_t frame_ = 0, waitUntil_ = 0, upAt_ = 0;
    std::optional<engine::Point> up_;
};

}  // namespace zorvik
