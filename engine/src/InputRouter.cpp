#include <engine/Input.h>
#include <engine/Stage.h>

#include <map>

namespace engine {

namespace {
bool g_touchMode = false;
}  // namespace

void Multitouch::setTouchPointMode() { g_touchMode = true; }
bool Multitouch::touchPointMode() { return g_touchMode; }
void Multitouch::reset() { g_touchMode = false; }

namespace {

// An object the router remembers between input events (the pressed one, the one under a pointer).
// It forgets the object the moment it leaves the stage, so a removed object hears nothing more.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { clear(); }

    DisplayObjectPtr get() const { return obj_.lock(); }
    void set(const DisplayObjectPtr& o) {
        if (o == obj_.lock()) return;
        clear();
        if (!o) return;
        obj_ = o;
        DisplayObject* raw = o.get();
        watch_ = o->addEventListener(Event::REMOVED_FROM_STAGE, [this, raw](Event& e) {
            if (e.target() == raw) clear();
        });
    }
    void clear() {
        watch_.disconnect();
        obj_.reset();
    }

private:
    std::weak_ptr<DisplayObject> obj_;
    Connection watch_;
};

struct TouchPoint {
    bool primary = false;
    bool sendsTouchEvents = false;  // the touch-point mode as it was when the finger went down
    Tracked over;
};

}  // namespace

struct InputRouter::Impl {
    explicit Impl(Stage& s) : stage(s) {}

    Stage& stage;
    Tracked over;     // the object under the pointer
    Tracked pressed;  // the object the pointer went down on
    bool buttonDown = false;
    double lastX = 0, lastY = 0;  // where the pointer was last seen
    std::map<int, std::unique_ptr<TouchPoint>> touches;

    bool onStage(const DisplayObjectPtr& o) const { return o && o->stage() == &stage; }
    DisplayObjectPtr hit(double x, double y) { return stage.hitTarget(x, y); }

    void sendMouse(const DisplayObjectPtr& target, const char* type, double x, double y) {
        if (!onStage(target)) return;
        MouseEvent e(type, true, x, y);
        const Point lp = target->globalToLocal({x, y});
        e.localX = lp.x;
        e.localY = lp.y;
        e.buttonDown = buttonDown;
        target->dispatchEvent(e);
    }

    void sendTouch(const DisplayObjectPtr& target, const char* type, int id, bool primary, double x, double y) {
        if (!onStage(target)) return;
        TouchEvent e(type, id, primary, x, y);
        const Point lp = target->globalToLocal({x, y});
        e.localX = lp.x;
        e.localY = lp.y;
        target->dispatchEvent(e);
    }

    // The pointer is now over `now`: mouseOut to the object it left, mouseOver to the new one.
    void hover(const DisplayObjectPtr& now, double x, double y) {
        lastX = x;
        lastY = y;
        auto before = over.get();
        if (before == now) return;
        over.set(now);
        if (before) sendMouse(before, MouseEvent::MOUSE_OUT, x, y);
        if (now && over.get() == now) sendMouse(now, MouseEvent::MOUSE_OVER, x, y);
    }

    void touchHover(TouchPoint& tp, int id, const DisplayObjectPtr& now, double x, double y) {
        auto before = tp.over.get();
        if (before == now) return;
        tp.over.set(now);
        if (before) sendTouch(before, TouchEvent::TOUCH_OUT, id, tp.primary, x, y);
        if (now && tp.over.get() == now) sendTouch(now, TouchEvent::TOUCH_OVER, id, tp.primary, x, y);
    }

    TouchPoint* touch(int id) {
        auto it = touches.find(id);
        return it == touches.end() ? nullptr : it->second.get();
    }

    DisplayObject* keyTarget() {
        DisplayObject* f = stage.focus();
        return f && f->stage() == &stage ? f : &stage;
    }

    bool sendKey(const char* type, int keyCode) {
        auto target = keyTarget()->shared_from_this();
        KeyboardEvent e(type, keyCode);
        return !target->dispatchEvent(e);
    }
};

InputRouter::InputRouter(Stage& stage) : impl_(std::make_unique<Impl>(stage)) {}
InputRouter::~InputRouter() = default;

void InputRouter::pointerDown(double x, double y) {
    auto& m = *impl_;
    auto target = m.hit(x, y);
    m.hover(target, x, y);
    m.buttonDown = true;
    m.pressed.set(m.onStage(target) ? target : nullptr);
    m.sendMouse(target, MouseEvent::MOUSE_DOWN, x, y);
}

void InputRouter::pointerUp(double x, double y) {
    auto& m = *impl_;
    auto target = m.hit(x, y);
    m.hover(target, x, y);
    m.buttonDown = false;
    // The pressed object is forgotten if it left the stage since the press: no click then.
    auto pressed = m.pressed.get();
    m.pressed.clear();
    m.sendMouse(target, MouseEvent::MOUSE_UP, x, y);
    if (pressed && pressed == target) m.sendMouse(target, MouseEvent::CLICK, x, y);
}

void InputRouter::pointerMove(double x, double y) {
    auto& m = *impl_;
    auto target = m.hit(x, y);
    m.hover(target, x, y);
    m.sendMouse(target, MouseEvent::MOUSE_MOVE, x, y);
}

void InputRouter::pointerLeave() {
    auto& m = *impl_;
    if (auto before = m.over.get()) {
        m.over.clear();
        m.sendMouse(before, MouseEvent::MOUSE_OUT, m.lastX, m.lastY);
    }
    m.stage.dispatchEvent(Event(Event::MOUSE_LEAVE));
}

void InputRouter::touchBegin(int id, double x, double y) {
    auto& m = *impl_;
    if (m.touch(id)) {
        // The platform repeated a begin for a finger already down: it is a move.
        touchMove(id, x, y);
        return;
    }
    auto& tp = *(m.touches[id] = std::make_unique<TouchPoint>());
    tp.primary = m.touches.size() == 1;
    tp.sendsTouchEvents = Multitouch::touchPointMode();
    const bool primary = tp.primary;
    if (tp.sendsTouchEvents) {
        auto target = m.hit(x, y);
        m.touchHover(tp, id, target, x, y);
        m.sendTouch(target, TouchEvent::TOUCH_BEGIN, id, primary, x, y);
    }
    if (primary) pointerDown(x, y);
}

void InputRouter::touchMove(int id, double x, double y) {
    auto& m = *impl_;
    TouchPoint* tp = m.touch(id);
    if (!tp) return;
    const bool primary = tp->primary;
    if (tp->sendsTouchEvents) {
        auto target = m.hit(x, y);
        m.touchHover(*tp, id, target, x, y);
        m.sendTouch(target, TouchEvent::TOUCH_MOVE, id, primary, x, y);
    }
    if (primary) pointerMove(x, y);
}

void InputRouter::touchEnd(int id, double x, double y) {
    auto& m = *impl_;
    auto it = m.touches.find(id);
    if (it == m.touches.end()) return;
    // Taken out first, so a handler that starts a new touch sees this finger gone.
    std::unique_ptr<TouchPoint> tp = std::move(it->second);
    m.touches.erase(it);
    if (tp->sendsTouchEvents) {
        auto target = m.hit(x, y);
        m.touchHover(*tp, id, target, x, y);
        m.sendTouch(target, TouchEvent::TOUCH_END, id, tp->primary, x, y);
        // The finger is lifted: it is over nothing now.
        if (auto before = tp->over.get()) {
            tp->over.clear();
            m.sendTouch(before, TouchEvent::TOUCH_OUT, id, tp->primary, x, y);
        }
    }
    if (tp->primary) pointerUp(x, y);
}

int InputRouter::touchesDown() const { return static_cast<int>(impl_->touches.size()); }

bool InputRouter::keyDown(int keyCode) { return impl_->sendKey(KeyboardEvent::KEY_DOWN, keyCode); }
bool InputRouter::keyUp(int keyCode) { return impl_->sendKey(KeyboardEvent::KEY_UP, keyCode); }

}  // namespace engine
