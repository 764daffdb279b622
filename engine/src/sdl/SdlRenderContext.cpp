#include "SdlRenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
SDL_Color colorOf(uint32_t rgb, double alpha) {
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    return SDL_Color{static_cast<Uint8>((rgb >> 16) & 0xff), static_cast<Uint8>((rgb >> 8) & 0xff),
                     static_cast<Uint8>(rgb & 0xff), a};
}
}  // namespace

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer), format_(targetFormat) {
    // A format the renderer cannot take (or one without 32 bits) falls back to its first own one.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) {
        bool supported = false;
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) supported = supported || info.texture_formats[i] == format_;
        if (!supported || SDL_BITSPERPIXEL(format_) != 32) format_ = info.texture_formats[0];
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderContext::~SdlRenderContext() {
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.texture);
}

void SdlRenderContext::beginFrame(uint32_t rgb) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = colorOf(rgb, 1);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderContext::fillConvex(const std::vector<Point>& pts, uint32_t rgb, double alpha) {
    if (pts.size() < 3) return;
    const SDL_Color col = colorOf(rgb, alpha);
    if (col.a == 0) return;
    verts_.clear();
    auto v = [&](const Point& p) { verts_.push_back(SDL_Vertex{{float(p.x), float(p.y)}, col, {0, 0}}); };
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        v(pts[0]);
        v(pts[i]);
        v(pts[i + 1]);
    }
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
}

SdlRenderContext::Cached* SdlRenderContext::textureFor(const ImagePtr& image) {
    auto it = textures_.find(image->id);
    if (it != textures_.end()) return &it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (!t) return nullptr;
    const int pitch = image->width * 4;
    converted_.resize(static_cast<size_t>(pitch) * image->height);
    if (SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_ABGR8888, image->rgba.data(), pitch, format_,
                          converted_.data(), pitch) != 0 ||
        SDL_UpdateTexture(t, nullptr, converted_.data(), pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return &(textures_[image->id] = {t, image, SDL_BLENDMODE_BLEND});
}

void SdlRenderContext::setBlend(Cached& c, bool opaqueCopy) {
    const SDL_BlendMode mode = opaqueCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (c.blend == mode) return;
    SDL_SetTextureBlendMode(c.texture, mode);
    c.blend = mode;
}

void SdlRenderContext::drawImage(const ImagePtr& image, const Rectangle& dest, const Matrix& world, double alpha) {
    if (!image || image->width <= 0 || image->height <= 0 || dest.isEmpty()) return;
    const SDL_Color col = colorOf(0xffffff, alpha);
    if (col.a == 0) return;
    Cached* cached = textureFor(image);
    if (!cached) return;
    SDL_Texture* tex = cached->texture;
    // An opaque image shown at full alpha covers what is under it: a plain copy, no blend.
    const bool opaqueCopy = image->opaque && col.a == 255;
    const Point p0 = world.apply(dest.x, dest.y), p1 = world.apply(dest.right(), dest.y);
    const Point p2 = world.apply(dest.right(), dest.bottom()), p3 = world.apply(dest.x, dest.bottom());
    // Axis-aligned, unscaled-orientation quads take the cheaper copy path.
    if (world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0) {
        SDL_FRect r{float(p0.x), float(p0.y), float(p2.x - p0.x), float(p2.y - p0.y)};
        setBlend(*cached, opaqueCopy);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopyF(renderer_, tex, nullptr, &r);
        return;
    }
    // A turned or mirrored quad leaves its edges partly covered: blended, so they stay smooth.
    setBlend(*cached, false);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4] = {{{float(p0.x), float(p0.y)}, col, {0, 0}},
                       {{float(p1.x), float(p1.y)}, col, {1, 0}},
                       {{float(p2.x), float(p2.y)}, col, {1, 1}},
                       {{float(p3.x), float(p3.y)}, col, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderContext::applyClip() {
    if (clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
    else SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlRenderContext::pushClip(const Rectangle& r) {
    SDL_Rect next{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.right()) - std::floor(r.x)),
                  static_cast<int>(std::ceil(r.bottom()) - std::floor(r.y))};
    if (next.w < 0) next.w = 0;
    if (next.h < 0) next.h = 0;
    if (!clips_.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&clips_.back(), &next, &out)) out = SDL_Rect{0, 0, 0, 0};
        next = out;
    }
    // SDL treats an empty clip rectangle as "no clipping"; a 1x1 rectangle far outside clips all.
    if (next.w == 0 || next.h == 0) next = SDL_Rect{-10, -10, 1, 1};
    clips_.push_back(next);
    applyClip();
}

void SdlRenderContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

}  // namespace engine::sdl
