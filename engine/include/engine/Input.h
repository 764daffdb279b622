#pragma once
// Pointer, touch and key input delivered to the display tree. Targets are found by shape
// (Stage::hitTarget). A press and release on the same object also sends click. With the touch-point
// input mode on, touches send touch events; the primary touch also sends pointer events, once.
#include <engine/DisplayObject.h>

#include <map>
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

    void pointerDown(double stageX, double stageY);
    void pointerUp(double stageX, double stageY);
    void pointerMove(double stageX, double stageY);
    void pointerLeave();
    void touchBegin(int id, double stageX, double stageY);
    void touchMove(int id, double stageX, double stageY);
    void touchEnd(int id, double stageX, double stageY);
    void keyDown(int keyCode);
    void keyUp(int keyCode);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
