#pragma once
// Draws the display tree with an SDL_Renderer: convex fills and textured quads through
// SDL_RenderGeometry (so any affine transform works), clip rectangles for masks. Works the same on
// the GPU renderer of the window and on the software renderer of headless runs.
#include <SDL.h>
#include <engine/Render.h>

#include <unordered_map>
#include <vector>

namespace engine::sdl {

class SdlRenderContext : public RenderContext {
public:
    explicit SdlRenderContext(SDL_Renderer* renderer);
    ~SdlRenderContext() override;
    SdlRenderContext(const SdlRenderContext&) = delete;
    SdlRenderContext& operator=(const SdlRenderContext&) = delete;

    // Clears to `rgb` and forgets textures whose images are gone.
    void beginFrame(uint32_t rgb);
    void fillConvex(const std::vector<Point>& stagePoints, uint32_t rgb, double alpha) override;
    void drawImage(const ImagePtr& image, const Rectangle& dest, const Matrix& world, double alpha) override;
    void pushClip(const Rectangle& stageRect) override;
    void popClip() override;
    SDL_Renderer* renderer() const { return renderer_; }
    size_t cachedTextures() const { return textures_.size(); }

private:
    struct Cached {
        SDL_Texture* texture;
        std::weak_ptr<const Image> image;
    };
    SDL_Texture* textureFor(const ImagePtr& image);
    void applyClip();
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Cached> textures_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> verts_;
};

}  // namespace engine::sdl
