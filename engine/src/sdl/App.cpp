#include <engine/App.h>
#include <engine/Art.h>
#include <engine/FrameRecorder.h>
#include <engine/Input.h>
#include <engine/Scheduler.h>
#include <engine/TextInput.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "SdlRenderContext.h"
#include "Window.h"
#include "sound/SoundSystem.h"

namespace engine {

void traceStart(const char* what) {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::fprintf(stderr, "start trace: %s at %.3f\n", what, t.tv_sec * 1e3 + t.tv_nsec / 1e6);
}

namespace {
RuntimeOptions runtimeOptionsFor(const sdl::Window& window, const AppOptions& options) {
    RuntimeOptions r;
    window.outputSize(r.width, r.height);
    r.seed = options.seed;
    r.headless = false;
    return r;
}
}  // namespace

struct App::Impl {
    explicit Impl(AppOptions o)
        : options(std::move(o)), window(options), ctx(window.renderer()), runtime(runtimeOptionsFor(window, options)) {
        // A frame that draws what the last one drew is neither drawn nor presented: a still screen
        // then costs next to nothing, and the game logic keeps its 60 frames a second. In software
        // the window's surface keeps its pixels, so a frame that changed in a part is drawn there.
        if (options.traceStart) traceStart("window open");
        // The audio device opens once the first picture is on the display, not before it: what
        // plays meanwhile (the first screen's music) starts then, where its clock has got to.
        runtime.service<detail::SoundSystem>().holdDevice();
        runtime.setFrameRenderer([this] {
            auto begin = [this](const Rectangle* part) {
                // The window's surface is made again after a resize: asked for each frame.
                if (window.software()) ctx.setSoftwareTarget(SDL_GetWindowSurface(window.sdl()));
                ctx.beginFrame(options.background, part);
            };
            drawFrame(begin);
            // After the frame is on the display: the pictures made for what comes next get their
            // textures between frames. (Not before the first frame: a software window's context
            // learns then that it draws into the window's surface.)
            if (presentedOnce) ctx.makeTexturesAhead();
        });
    }

    template <class Begin>
    void drawFrame(Begin& begin) {
        if (!window.software()) {
            if (recorder.draw(runtime.stage(), ctx, [&] { begin(nullptr); })) {
                SDL_RenderPresent(window.renderer());
                presented();
            }
            return;
        }
        if (!recorder.drawChanges(runtime.stage(), ctx, begin)) return;
        ctx.endFrame();
        if (recorder.drawnParts().empty()) SDL_RenderPresent(window.renderer());
        else presentParts(recorder.drawnParts());
        presented();
    }

    // Sends only the parts of the window's surface a frame drew to the display: a sparkle then
    // costs the display its own few pixels, not the whole window again.
    void presentParts(const std::vector<Rectangle>& parts) {
        SDL_RenderFlush(window.renderer());  // what SDL itself still has queued of the frame
        SDL_Surface* surface = SDL_GetWindowSurface(window.sdl());
        if (!surface) return;
        const SDL_Rect all{0, 0, surface->w, surface->h};
        std::vector<SDL_Rect> rects;
        for (const Rectangle& p : parts) {
            SDL_Rect r = sdl::pixelsCovering(p);
            if (SDL_IntersectRect(&r, &all, &r)) rects.push_back(r);
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window.sdl(), rects.data(), static_cast<int>(rects.size()));
    }

    void presented() {
        if (options.presented) options.presented();
        if (presentedOnce) return;
        presentedOnce = true;
        if (options.traceStart) traceStart("first frame presented");
        // Now, in the wait for the next frame rather than at its start.
        runtime.service<detail::SoundSystem>().releaseDevice();
    }

    AppOptions options;
    bool presentedOnce = false;
    sdl::Window window;
    sdl::SdlRenderContext ctx;
    FrameRecorder recorder;
    Runtime runtime;

    // Deactivate and activate follow one state, so a change reported twice (focus lost and
    // minimised) sends one notice.
    bool focused = true;
    bool minimized = false;
    bool active = true;
    bool closing = false;        // "exiting" is queued
    bool exitDelivered = false;  // ... and its turn has run: the loop ends
    // SDL's finger ids per device, mapped to touch-point ids that are never reused in a run.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    int nextTouchId = 1;
    bool typing = false;  // SDL's text input is started

    InputRouter& input() { return runtime.input(); }

    void beginClose() {
        if (closing) return;
        closing = true;
        runtime.notifyExiting();
        runtime.post([this] { exitDelivered = true; });
    }

    void updateActive() {
        const bool now = focused && !minimized;
        if (now == active) return;
        active = now;
        if (now) runtime.notifyActivate();
        else runtime.notifyDeactivate();
    }

    void resizeStage() {
        int w = 0, h = 0;
        window.outputSize(w, h);
        runtime.post([this, w, h] {
            Stage& s = runtime.stage();
            if (w > 0 && h > 0 && (w != s.stageWidth() || h != s.stageHeight())) s.resize(w, h);
        });
    }

    void windowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            // What the window showed may be lost: the next frame is drawn in full.
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
                recorder.invalidate();
                break;
            default:
                break;
        }
        switch (e.event) {
            case SDL_WINDOWEVENT_CLOSE:
                beginClose();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                recorder.invalidate();
                focused = true;
                updateActive();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused = false;
                updateActive();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized = true;
                updateActive();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                recorder.invalidate();
                minimized = false;
                updateActive();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                recorder.invalidate();
                resizeStage();
                break;
            case SDL_WINDOWEVENT_LEAVE:
                runtime.post([this] { input().pointerLeave(); });
                break;
            default:
                break;
        }
    }

    int touchIdFor(const SDL_TouchFingerEvent& f, bool begin) {
        const auto key = std::make_pair(f.touchId, f.fingerId);
        auto it = fingers.find(key);
        if (it != fingers.end()) return it->second;
        if (!begin) return 0;
        return fingers[key] = nextTouchId++;
    }

    void fingerEvent(const SDL_TouchFingerEvent& f) {
        // Where SDL turns mouse presses into touches too, the mouse events already carry them.
        if (f.touchId == SDL_MOUSE_TOUCHID) return;
        const Point p = window.touchToStage(f.x, f.y);
        const int id = touchIdFor(f, f.type == SDL_FINGERDOWN);
        if (id == 0) return;  // a finger that went down before the window saw it
        if (f.type == SDL_FINGERDOWN) {
            runtime.post([this, id, p] { input().touchBegin(id, p.x, p.y); });
        } else if (f.type == SDL_FINGERMOTION) {
            runtime.post([this, id, p] { input().touchMove(id, p.x, p.y); });
        } else {
            fingers.erase({f.touchId, f.fingerId});
            runtime.post([this, id, p] { input().touchEnd(id, p.x, p.y); });
        }
    }

    void keyEvent(const SDL_KeyboardEvent& k) {
        // Backspace edits the text field taking typing (held, it goes on deleting).
        if (k.keysym.sym == SDLK_BACKSPACE) {
            if (k.type == SDL_KEYDOWN) runtime.post([] { textinput::backspace(); });
            return;
        }
        const int code = sdl::keyCodeOf(k.keysym.sym);
        if (code == 0) return;
        // A held back key must not walk back through several screens.
        if (k.repeat && code == Keyboard::BACK) return;
        if (k.type == SDL_KEYUP) {
            runtime.post([this, code] { input().keyUp(code); });
            return;
        }
        runtime.post([this, code] {
            const bool prevented = input().keyDown(code);
            // Left to its default, the back key leaves the application, as on the phone.
            if (!prevented && code == Keyboard::BACK) beginClose();
        });
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                beginClose();
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e.window);
                break;
            case SDL_MOUSEMOTION: {
                // Touches also arrive as mouse events from SDL; the touch events carry them already.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Point p = window.mouseToStage(e.motion.x, e.motion.y);
                runtime.post([this, p] { input().pointerMove(p.x, p.y); });
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                const Point p = window.mouseToStage(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN) runtime.post([this, p] { input().pointerDown(p.x, p.y); });
                else runtime.post([this, p] { input().pointerUp(p.x, p.y); });
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                fingerEvent(e.tfinger);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                keyEvent(e.key);
                break;
            case SDL_TEXTINPUT: {
                std::string text = e.text.text;
                runtime.post([text] { textinput::commit(text); });
                break;
            }
            case SDL_TEXTEDITING: {
                // The input method's text being composed, with its cursor; empty ends it.
                std::string text = e.edit.text;
                const int cursor = e.edit.start;
                runtime.post([text, cursor] { textinput::compose(text, cursor); });
                break;
            }
            default:
                break;
        }
    }

    bool step(int64_t nowMs) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        // The application asked to end itself: it says "exiting" first, like a closed window.
        if (runtime.quitRequested()) beginClose();
        runtime.runTurn(nowMs);
        followTextFocus();
        return !exitDelivered;
    }

    // The platform's text input (input method, on-screen keyboard) runs only while a text field
    // takes typing.
    void followTextFocus() {
        const bool want = textinput::active();
        if (want == typing) return;
        typing = want;
        if (want) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
};

App::App(AppOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
App::~App() = default;

Runtime& App::runtime() { return impl_->runtime; }
bool App::softwareRenderer() const { return impl_->window.software(); }
bool App::step(int64_t nowMs) { return impl_->step(nowMs); }

int App::run() {
    // The art queued ahead is drawn beside the frames, not in them.
    ArtWorker art;
    const Uint64 start = SDL_GetTicks64();
    auto clock = [start] { return static_cast<int64_t>(SDL_GetTicks64() - start); };
    while (step(clock())) {
        // Sleep until the next frame or timer is due; input wakes the loop at once.
        const int64_t now = clock();
        const auto nextFrame =
            static_cast<int64_t>(std::ceil((std::floor(now / Runtime::FRAME_MS) + 1) * Runtime::FRAME_MS));
        const int64_t next = std::min(nextFrame, runtime().scheduler().nextDue());
        const int64_t wait = next - clock();
        if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(wait, 100)));
    }
    return 0;
}

int runApp(AppOptions options, std::function<void(Runtime&)> start) {
    try {
        App app(std::move(options));
        if (start) start(app.runtime());
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace engine
