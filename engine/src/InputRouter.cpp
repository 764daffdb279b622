#include <engine/Input.h>
#include <engine/Stage.h>

// Placeholder until input routing lands.
namespace engine {
namespace {
bool g_touchMode = false;
}
void Multitouch::setTouchPointMode() { g_touchMode = true; }
bool Multitouch::touchPointMode() { return g_touchMode; }
void Multitouch::reset() { g_touchMode = false; }

struct InputRouter::Impl {
    Stage& stage;
};
InputRouter::InputRouter(Stage& stage) : impl_(std::make_unique<Impl>(Impl{stage})) {}
InputRouter::~InputRouter() = default;
void InputRouter::pointerDown(double, double) {}
void InputRouter::pointerUp(double, double) {}
void InputRouter::pointerMove(double, double) {}
void InputRouter::pointerLeave() {}
void InputRouter::touchBegin(int, double, double) {}
void InputRouter::touchMove(int, double, double) {}
void InputRouter::touchEnd(int, double, double) {}
void InputRouter::keyDown(int) {}
void InputRouter::keyUp(int) {}
}  // namespace engine
