#pragma once
// What a display object draws through. The SDL implementation lives in engine/src/sdl; the game
// never draws directly.
#include <engine/Geometry.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// RGBA pixels in memory (straight alpha, R G B A byte order), uploaded to the GPU on demand.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t id = 0;  // unique per pixel content; renderers cache textures by it
    // Every pixel fully covered: set where the pixels are made, so a renderer can copy the image
    // without blending (the cheap path for backgrounds and panels).
    bool opaque = false;
    double alphaAt(int px, int py) const {
        if (px < 0 || py < 0 || px >= width || py >= height) return 0;
        return rgba[(static_cast<size_t>(py) * width + px) * 4 + 3] / 255.0;
    }
    static uint64_t newId();
};
using ImagePtr = std::shared_ptr<const Image>;

class RenderContext {
public:
    virtual ~RenderContext() = default;
    // A convex polygon in stage pixels, filled with 0xRRGGBB at `alpha`.
    virtual void fillConvex(const std::vector<Point>& stagePoints, uint32_t rgb, double alpha) = 0;
    // `image` drawn into its local rectangle `dest` through `world`, at `alpha`.
    virtual void drawImage(const ImagePtr& image, const Rectangle& dest, const Matrix& world, double alpha) = 0;
    // Clip to an axis-aligned stage rectangle (intersected with the current clip) until popClip.
    virtual void pushClip(const Rectangle& stageRect) = 0;
    virtual void popClip() = 0;
    // The stage-to-output scale, so art can be rasterised at the resolution it is shown at.
    virtual double outputScale() const { return 1.0; }
};

}  // namespace engine
