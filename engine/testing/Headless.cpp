/*
 * Drives a Runtime without a window, so that code can send input, pass time, look up objects and
 * take pictures step by step. Pointer, touch and key calls go through deliver(), which posts the
 * work and advances the runtime by zero time, so their effects are there on return while the clock
 * stands still. The calendar is tied to the runtime's clock for as long as the object lives.
 */
#include <engine/Input.h>
#include <engine/Snapshot.h>
#include <engine/testing/Headless.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace engine::testing {

// An environment variable that is set but empty counts as unset. Then comes the directory fixed at
// build time, if there is one, and last a path relative to the working directory.
std::string screensDir() {
    if (const char* env = std::getenv("ZORVIK_SCREENS_DIR"); env && *env) return env;
#ifdef ZORVIK_DEFAULT_SCREENS_DIR
    return ZORVIK_DEFAULT_SCREENS_DIR;
#else
    return "screens";
#endif
}

namespace {
// Works on a copy, so the runtime is headless whatever the caller's options say.
RuntimeOptions headlessOptions(RuntimeOptions o) {
    o.headless = true;
    return o;
}
}  // namespace

// Multitouch and Calendar are set through static calls, so their state outlives one object. The
// constructor puts both into a known state, and two instances alive together would share them.
Headless::Headless(RuntimeOptions options) : runtime_(headlessOptions(options)) {
    // A fresh run starts with the platform's default input mode, like a freshly started process.
    Multitouch::reset();
    runtime_.seed(options.seed);
    setCalendarNow(defaultCalendarStart());
}

// Gives the calendar back to the system clock, since the runtime it followed is about to go.
Headless::~Headless() { Calendar::useSystemClock(); }

Date Headless::defaultCalendarStart() { return Date::fromLocal(2026, 0, 15, 10, 0, 0); }

// The calendar adds the runtime's elapsed time to a base, so that time is taken off first. With
// the runtime at 5000 ms the base lies 5 seconds before date, and the calendar reads date now.
void Headless::setCalendarNow(Date date) { Calendar::followRuntimeClock(Date(date.time() - runtime_.now())); }

// Advancing by 0 runs the posted task before returning. The key methods depend on this: their
// tasks write to a local variable by reference.
void Headless::deliver(std::function<void()> task) {
    runtime_.post(std::move(task));
    runtime_.advance(0);
}

void Headless::move(double x, double y) {
    deliver([this, x, y] { runtime_.input().pointerMove(x, y); });
}

void Headless::press(double x, double y) {
    deliver([this, x, y] { runtime_.input().pointerDown(x, y); });
}

void Headless::release(double x, double y) {
    deliver([this, x, y] { runtime_.input().pointerUp(x, y); });
}

// Press and release happen at the same runtime time, with no frame between them.
void Headless::click(double x, double y) {
    press(x, y);
    release(x, y);
}

// From 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100. Frames pass before each move, so
// none runs between the last move and the release; with framesPerStep at 0 none runs at all.
void Headless::drag(Point from, Point to, int steps, int framesPerStep) {
    press(from.x, from.y);
    // At least one step, which avoids dividing by zero and makes the pointer reach its target
    // before the release.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        if (framesPerStep > 0) advanceFrames(framesPerStep);
        const double t = static_cast<double>(i) / steps;
        move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    release(to.x, to.y);
}

void Headless::leave() {
    deliver([this] { runtime_.input().pointerLeave(); });
}

void Headless::touchBegin(int id, double x, double y) {
    deliver([this, id, x, y] { runtime_.input().touchBegin(id, x, y); });
}

void Headless::touchMove(int id, double x, double y) {
    deliver([this, id, x, y] { runtime_.input().touchMove(id, x, y); });
}

void Headless::touchEnd(int id, double x, double y) {
    deliver([this, id, x, y] { runtime_.input().touchEnd(id, x, y); });
}

bool Headless::keyDown(int keyCode) {
    bool prevented = false;
    deliver([this, keyCode, &prevented] { prevented = runtime_.input().keyDown(keyCode); });
    return prevented;
}

bool Headless::keyUp(int keyCode) {
    bool prevented = false;
    deliver([this, keyCode, &prevented] { prevented = runtime_.input().keyUp(keyCode); });
    return prevented;
}

// Reports only whether the key press was prevented; the result of the release is dropped.
bool Headless::pressBack() {
    const bool prevented = keyDown(Keyboard::BACK);
    keyUp(Keyboard::BACK);
    return prevented;
}

// As in the two methods below, the advance by 0 lets work posted during the notification run
// before the call returns.
void Headless::activate() {
    runtime_.notifyActivate();
    runtime_.advance(0);
}

void Headless::deactivate() {
    runtime_.notifyDeactivate();
    runtime_.advance(0);
}

void Headless::exiting() {
    runtime_.notifyExiting();
    runtime_.advance(0);
}

DisplayObjectPtr Headless::find(std::string_view path) { return find(stage(), path); }

// Hands the whole path to getChildByName() and returns its result as it is, while get() throws
// when a name is missing.
DisplayObjectPtr Headless::find(const DisplayObjectContainer& from, std::string_view path) {
    return from.getChildByName(path);
}

DisplayObjectPtr Headless::get(std::string_view path) { return get(stage(), path); }

// Throws instead of returning null. For "menu.play" with no such child in the menu, the message
// is: no child 'play' under 'menu'.
DisplayObjectPtr Headless::get(const DisplayObjectContainer& from, std::string_view path) {
    // Walk one name at a time so the error says which name is missing.
    const DisplayObjectContainer* at = &from;
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        // For the last name there is no dot, and npos as the length takes the rest of the path.
        const std::string_view name = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        auto child = at->getChildByName(name);
        const std::string where =
            start == 0 ? std::string("the root") : "'" + std::string(path.substr(0, start - 1)) + "'";
        if (!child) throw std::runtime_error("no child '" + std::string(name) + "' under " + where);
        if (dot == std::string_view::npos) return child;
        // This check must come before the static_cast below, which tests nothing itself.
        if (!child->isContainer())
            throw std::runtime_error("'" + std::string(path.substr(0, dot)) + "' holds no children");
        at = static_cast<const DisplayObjectContainer*>(child.get());
        start = dot + 1;
    }
}

// The canvas is reused until the stage changes size. A returned reference therefore shows the
// latest draw, and it dangles once a draw at another size replaces the canvas.
OffscreenCanvas& Headless::draw(uint32_t background) {
    Stage& s = stage();
    if (!canvas_ || canvas_->width() != s.stageWidth() || canvas_->height() != s.stageHeight())
        canvas_ = std::make_unique<OffscreenCanvas>(s.stageWidth(), s.stageHeight());
    canvas_->draw(s, background);
    return *canvas_;
}

// Draws the stage as it is now, without passing time, and returns the path written, or an empty
// string if saving failed. The extension test is case-sensitive: "a" becomes "a.png", and "a.PNG"
// becomes "a.PNG.png".
std::string Headless::savePng(const std::string& name, uint32_t background) {
    std::string file = name;
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
    const std::string path = screensDir() + "/" + file;
    return draw(background).savePng(path) ? path : std::string();
}

}  // namespace engine::testing
