#include <SDL.h>
#include <SDL_image.h>
#include <engine/FrameRecorder.h>
#include <engine/Snapshot.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "SdlRenderContext.h"

namespace engine {

struct OffscreenCanvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlRenderContext> ctx;
    // The surface keeps its pixels between frames: a frame like the last is not drawn again, one
    // that changed in a part is drawn there only.
    FrameRecorder recorder;
    uint32_t background = 0;
};

OffscreenCanvas::OffscreenCanvas(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl_->surface) {
        std::fprintf(stderr, "offscreen: cannot make a %dx%d surface: %s\n", width, height, SDL_GetError());
        return;
    }
    impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
        std::fprintf(stderr, "offscreen: no software renderer: %s\n", SDL_GetError());
        return;
    }
    impl_->ctx = std::make_unique<sdl::SdlRenderContext>(impl_->renderer, impl_->surface->format->format);
    impl_->ctx->setSoftwareTarget(impl_->surface);
}

OffscreenCanvas::~OffscreenCanvas() {
    impl_->ctx.reset();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

int OffscreenCanvas::width() const { return impl_->surface ? impl_->surface->w : 0; }
int OffscreenCanvas::height() const { return impl_->surface ? impl_->surface->h : 0; }

namespace {
class NullContext : public RenderContext {
public:
    void fillConvex(const std::vector<Point>&, uint32_t, double) override {}
    void drawImage(const ImagePtr&, const Rectangle&, const Matrix&, double) override {}
    void pushClip(const Rectangle&) override {}
    void popClip() override {}
};
}  // namespace

RenderContext& OffscreenCanvas::context() {
    static NullContext null;
    if (!impl_->ctx) return null;
    impl_->recorder.invalidate();  // drawn into from outside: the next frame is drawn whole
    return *impl_->ctx;
}

void OffscreenCanvas::draw(Stage& stage, uint32_t background) {
    if (!impl_->ctx) return;
    if (background != impl_->background) impl_->recorder.invalidate();
    impl_->background = background;
    if (impl_->recorder.drawChanges(stage, *impl_->ctx, [this, background](const Rectangle* part) {
            impl_->ctx->beginFrame(background, part);
        })) {
        impl_->ctx->endFrame();
        SDL_RenderPresent(impl_->renderer);
    }
    impl_->ctx->makeTexturesAhead();  // between frames, as the window does
}

Image OffscreenCanvas::image() const {
    Image img;
    if (!impl_->surface) return img;
    img.width = impl_->surface->w;
    img.height = impl_->surface->h;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    SDL_ConvertPixels(img.width, img.height, impl_->surface->format->format, impl_->surface->pixels,
                      impl_->surface->pitch, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), img.width * 4);
    img.id = Image::newId();
    return img;
}

bool OffscreenCanvas::savePng(const std::string& path) const {
    if (!impl_->surface) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Written whole under a name of this process's own, then put in place: two test programs run
    // side by side may save a picture under one name, and a reader never meets half of one.
    const std::string part = path + "." + std::to_string(getpid()) + ".part";
    if (IMG_SavePNG(impl_->surface, part.c_str()) != 0) {
        std::fprintf(stderr, "offscreen: cannot save %s: %s\n", path.c_str(), IMG_GetError());
        std::filesystem::remove(part, ec);
        return false;
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::fprintf(stderr, "offscreen: cannot save %s: %s\n", path.c_str(), ec.message().c_str());
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

bool saveStagePng(Stage& stage, const std::string& path, uint32_t background) {
    OffscreenCanvas canvas(stage.stageWidth(), stage.stageHeight());
    canvas.draw(stage, background);
    return canvas.savePng(path);
}

}  // namespace engine
