#pragma once
// The SDL window and its renderer: the GPU renderer when there is one, the software renderer
// otherwise. The window opens at the size asked for, shrunk to fit a smaller screen with its aspect
// kept; the stage is the renderer's output size, so input is scaled from window to output pixels.
#include <SDL.h>
#include <engine/App.h>
#include <engine/Geometry.h>

namespace engine::sdl {

// The largest size with the aspect of `want` that fits `avail`; `want` itself when it fits.
void fitInto(int wantW, int wantH, int availW, int availH, int& outW, int& outH);

class Window {
public:
    // Throws std::runtime_error when SDL video, the window or every renderer fails.
    explicit Window(const AppOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    // The drawable size in pixels: the stage's size.
    void outputSize(int& w, int& h) const;
    // Mouse coordinates (window units) to stage pixels.
    Point mouseToStage(double wx, double wy) const;
    // Touch coordinates (SDL gives them normalised to the window, 0..1) to stage pixels.
    Point touchToStage(double nx, double ny) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
};

// The engine's key code for an SDL key, or 0 for keys the engine does not report.
int keyCodeOf(SDL_Keycode key);

}  // namespace engine::sdl
