#include "Window.h"

#include <SDL_loadso.h>
#include <SDL_syswm.h>
#include <engine/Event.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::sdl {

void fitInto(int wantW, int wantH, int availW, int availH, int& outW, int& outH) {
    outW = wantW;
    outH = wantH;
    if (wantW <= 0 || wantH <= 0 || availW <= 0 || availH <= 0) return;
    if (wantW <= availW && wantH <= availH) return;
    const double k = std::min(double(availW) / wantW, double(availH) / wantH);
    outW = std::max(1, static_cast<int>(std::floor(wantW * k)));
    outH = std::max(1, static_cast<int>(std::floor(wantH * k)));
}

namespace {
// The GL renderer's name when the current GL context renders on the CPU, else "".
std::string softwareGlName() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!SDL_GL_GetCurrentContext() || !getString) return "";
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (!name) return "";
    const std::string s(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"})
        if (s.find(cpu) != std::string::npos) return s;
    return "";
}

// On a Linux desktop a GPU driver is reached through a DRM device (/dev/dri) or NVIDIA's own
// (/dev/nvidia*); with neither, any GL there is can only draw on the CPU. Elsewhere (Android,
// other systems) the GPU is assumed.
bool gpuDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/dri", ec)) return true;
    for (const auto& entry : fs::directory_iterator("/dev", ec))
        if (entry.path().filename().string().rfind("nvidia", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

// True when the window is on an X display that offers no direct rendering (neither DRI3 nor DRI2, as
// under Xvfb or over a remote connection): GL there can only draw on the CPU. Asked of the display
// itself, since finding it out through GL loads the GL stack and its compiler (tens of MB resident
// for as long as the display is open, and a good part of the time to the first picture).
bool xDisplayWithoutDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
    // SDL has libX11 loaded already; it is reached the way SDL reaches it.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    bool direct = true;
    if (query) {
        int opcode = 0, event = 0, error = 0;
        direct = query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
                 query(info.info.x11.display, "DRI2", &opcode, &event, &error);
    }
    SDL_UnloadObject(x11);
    return !direct;
#else
    (void)window;
    return false;
#endif
}
}  // namespace

Window::Window(const AppOptions& options) {
    // The Android back button comes as a key press instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());

    int w = options.width, h = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) fitInto(options.width, options.height, usable.w, usable.h, w, h);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + why);
    }
    // Where GL can only draw on the CPU (no GPU device, or an X display without direct rendering),
    // SDL would still try GL first (and again for the window's surface, to see whether it is
    // accelerated) and only then fall back to software: under Xvfb that probing took 70 ms of the
    // start, and the GL stack it loaded (its compiler among it) stayed resident, some 50 MB, for the
    // whole run. Unless a renderer was asked for by name, go to software at once.
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!named && (!gpuDevicePresent() || xDisplayWithoutDirectRendering(window_))) {
        if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) SDL_Log("renderer: software (no GPU device, or an X display without direct rendering)");
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // A GL stack that draws on the CPU (no GPU driver, a virtual machine, Xvfb) costs more than
    // SDL's own software renderer for the same frames: measured on the start screen under Xvfb,
    // 46 % of a core for llvmpipe against 18 % (its worker threads, uploads and present). Unless
    // a renderer was asked for by name, such a stack gives way to the software one.
    std::string softwareGl = renderer_ && !named ? softwareGlName() : "";
    if (!softwareGl.empty()) {
        SDL_DestroyRenderer(renderer_);
        // The window's surface straight to the display, not through that GL stack again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        SDL_Log("renderer: software (the GL stack, %s, draws on the CPU and costs more)", softwareGl.c_str());
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    } else if (renderer_) {
        SDL_RendererInfo chosen;
        if (SDL_GetRendererInfo(renderer_, &chosen) == 0) SDL_Log("renderer: %s", chosen.name);
    }
    if (!renderer_) {
        SDL_Log("no GPU renderer (%s); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot draw in the window: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) software_ = true;
    // Typing is only wanted while a text field takes it (no on-screen keyboard or IME otherwise).
    SDL_StopTextInput();
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::outputSize(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
}

Point Window::mouseToStage(double wx, double wy) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    if (ww <= 0 || wh <= 0) return {wx, wy};
    return {wx * ow / ww, wy * oh / wh};
}

Point Window::touchToStage(double nx, double ny) const {
    int ow = 0, oh = 0;
    outputSize(ow, oh);
    return {nx * ow, ny * oh};
}

int keyCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::BACK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        default:
            break;
    }
    // Letters report their capital's code and digits their own, whatever the shift state.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    return 0;
}

}  // namespace engine::sdl
