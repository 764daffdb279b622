#pragma once
// Pointer, touch and key input delivered to the display tree. Targets are found by shape
// (Stage::hitTarget). A press and release on the same object also sends click. With the touch-point
// input mode on, touches send touch events; the primary touch (the first finger down while no other
// is) also sends pointer events, once per press. Without it, the primary touch sends pointer events
// only and other fingers are ignored.
//
// The router dispatches at once; the window and the headless harness call it from tasks posted to
// the Runtime, so that every input handler runs on its own at the start of a turn.
#include <engine/DisplayObject.h>

#include <memory>

namespace engine {

class Stage;

// The global touch input mode: once switched to touch points it stays on.
namespace Multitouch {
void setTouchPointMode();
bool touchPointMode();
void reset();  // for tests that start a fresh runtime
}  // namespace Multitouch

class InputRouter {
public:
    explicit InputRouter(Stage& stage);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // Pointer input at stage coordinates.
    void pointerDown(double stageX, double stageY);
    void pointerUp(double stageX, double stageY);
    void pointerMove(double stageX, double stageY);
    // The pointer left the window: mouseOut to the object under it, then the stage's mouseLeave.
    void pointerLeave();

    // Touch points at stage coordinates, told apart by id (any int the platform gives).
    void touchBegin(int id, double stageX, double stageY);
    void touchMove(int id, double stageX, double stageY);
    void touchEnd(int id, double stageX, double stageY);
    int touchesDown() const;

    // Keys go to the stage's focus object (or the stage) and bubble to the stage. Returns true when
    // a listener prevented the key's default action.
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
