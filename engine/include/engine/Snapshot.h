#pragma once
// Drawing the stage offscreen with SDL's software renderer, with no display: for screenshots in
// tests and benchmarks.
#include <engine/Render.h>
#include <engine/Stage.h>

#include <memory>
#include <string>

namespace engine {

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // The tree drawn over `background` (0xRRGGBB). The canvas keeps its pixels: a draw of the same
    // frame again draws nothing, and one that changed in a part of the stage draws only that part.
    void draw(Stage& stage, uint32_t background = 0xffffff);
    RenderContext& context();
    // The pixels drawn so far.
    Image image() const;
    // Writes a PNG; returns false (with the reason on stderr) when it cannot.
    bool savePng(const std::string& path) const;
    int width() const;
    int height() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// One-shot convenience: draws the stage at its size and saves it.
bool saveStagePng(Stage& stage, const std::string& path, uint32_t background = 0xffffff);

}  // namespace engine
