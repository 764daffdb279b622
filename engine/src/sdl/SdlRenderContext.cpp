#include "SdlRenderContext.h"

#include "Blend.h"

#include <engine/Art.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace engine::sdl {

namespace {
constexpr size_t KEPT_CONVERSION_BYTES = size_t{1} << 20;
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
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            supported = supported || info.texture_formats[i] == format_;
        if (!supported || SDL_BITSPERPIXEL(format_) != 32) format_ = info.texture_formats[0];
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderContext::setSoftwareTarget(SDL_Surface* surface) {
    // The blends below know one layout: 8-bit channels, alpha (or nothing) in the top byte, the
    // textures with alpha.
    const Uint32 f = surface ? surface->format->format : 0;
    SDL_Surface* next =
        format_ == SDL_PIXELFORMAT_ARGB8888 && (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) ? surface
                                                                                                              : nullptr;
    // The window's surface is handed over again before each part of a frame: what the parts
    // before left waiting is still to be drawn on it.
    if (next && next == direct_ && next->pixels == directPixels_ && next->w == directW_ && next->h == directH_) return;
    // What waited lay on the surface drawn before (gone, after a resize).
    pending_.clear();
    direct_ = next;
    directPixels_ = next ? next->pixels : nullptr;
    directW_ = next ? next->w : 0;
    directH_ = next ? next->h : 0;
}

SdlRenderContext::~SdlRenderContext() {
    for (auto& [id, c] : textures_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

void SdlRenderContext::beginFrame(uint32_t rgb, const Rectangle* part) {
    endFrame();
    // Looking at every texture's image costs a cache miss each, frame after frame, for textures
    // that as a rule outlive many frames: those of gone images are let go four times a second.
    if (++framesSinceSweep_ >= SWEEP_EVERY_FRAMES) {
        framesSinceSweep_ = 0;
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.image.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = colorOf(rgb, 1);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // In software the clear waits, as an opaque fill does (drawLater).
    if (!part) {
        if (direct_) drawLater({SDL_Rect{0, 0, direct_->w, direct_->h}, 0xff000000u | (rgb & 0xffffff)});
        else SDL_RenderClear(renderer_);
        return;
    }
    // The part stays the clip until the next frame begins: what the frame draws lands inside it.
    pushClip(*part);
    if (direct_) {
        SDL_Rect r = clips_.back();
        if (clipToTarget(r)) drawLater({r, 0xff000000u | (rgb & 0xffffff)});
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clips_.back());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderContext::fillConvex(const std::vector<Point>& pts, uint32_t rgb, double alpha) {
    if (pts.size() < 3) return;
    const SDL_Color col = colorOf(rgb, alpha);
    if (col.a == 0) return;
    // An upright rectangle (a dim over the screen, a panel) is one fill, not two triangles.
    if (direct_ && pts.size() == 4 &&
        ((pts[0].y == pts[1].y && pts[1].x == pts[2].x && pts[2].y == pts[3].y && pts[3].x == pts[0].x) ||
         (pts[0].x == pts[1].x && pts[1].y == pts[2].y && pts[2].x == pts[3].x && pts[3].y == pts[0].y))) {
        const double x0 = std::min(pts[0].x, pts[2].x), x1 = std::max(pts[0].x, pts[2].x);
        const double y0 = std::min(pts[0].y, pts[2].y), y1 = std::max(pts[0].y, pts[2].y);
        // The pixels whose centres lie inside, as the triangles would cover them.
        const int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
        blendRect(SDL_Rect{l, t, static_cast<int>(std::lround(x1)) - l, static_cast<int>(std::lround(y1)) - t}, rgb,
                  col.a);
        return;
    }
    if (direct_) {
        blendPolygon(pts, rgb, col.a);
        return;
    }
    endFrame();  // (only with SDL's drawing: what waits to be cleared lies under this)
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
    if (it == textures_.end()) {
        std::optional<Cached> made;
        if (making_ && making_->id == image->id) {
            // Begun between frames: finished now, as it shows.
            if (convertRows(making_->cached, *image, making_->rows, image->height)) made = std::move(making_->cached);
            making_.reset();
        } else if (direct_) {
            made = ownPixels(image);
            if (!convertRows(*made, *image, 0, image->height)) made.reset();
        } else {
            made = sdlTexture(image);
        }
        if (!made) return nullptr;
        it = textures_.emplace(image->id, std::move(*made)).first;
    }
    Cached& c = it->second;
    // Pixels of our own, and SDL to draw them (the window's surface has gone): SDL gets them too.
    if (!direct_ && !c.texture && !giveSdl(c, image->width, image->height)) return nullptr;
    return &c;
}

SdlRenderContext::Cached SdlRenderContext::ownPixels(const ImagePtr& image) {
    Cached c{nullptr, image, SDL_BLENDMODE_BLEND, nullptr, image->width, {}, {}, {}};
    // Not cleared first: every pixel is converted into.
    c.own.reset(new Uint32[static_cast<size_t>(image->width) * static_cast<size_t>(image->height)]);
    c.pixels = c.own.get();
    c.rowStart.assign(1, 0);
    return c;
}

bool SdlRenderContext::convertRows(Cached& c, const Image& image, int from, int to) {
    if (from >= to) return true;
    const size_t width = static_cast<size_t>(image.width);
    if (SDL_ConvertPixels(image.width, to - from, SDL_PIXELFORMAT_ABGR8888, image.rgba.data() + from * width * 4,
                          image.width * 4, format_, c.own.get() + from * width, c.pitch * 4) != 0)
        return false;
    findSolidRuns(c, image.width, from, to);
    return true;
}

std::optional<SdlRenderContext::Cached> SdlRenderContext::sdlTexture(const ImagePtr& image) {
    const int pitch = image->width * 4;
    converted_.resize(static_cast<size_t>(pitch) * image->height);
    SDL_Texture* t = SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_ABGR8888, image->rgba.data(), pitch,
                                       format_, converted_.data(), pitch) == 0
                         ? staticTexture(converted_.data(), pitch, image->width, image->height)
                         : nullptr;
    // The texture has the pixels now: a buffer the size of a whole background is not held on to.
    if (converted_.capacity() > KEPT_CONVERSION_BYTES) std::vector<uint8_t>().swap(converted_);
    if (!t) return std::nullopt;
    return Cached{t, image, SDL_BLENDMODE_BLEND, nullptr, 0, {}, {}, {}};
}

bool SdlRenderContext::giveSdl(Cached& c, int w, int h) {
    c.texture = staticTexture(c.pixels, c.pitch * 4, w, h);
    c.blend = SDL_BLENDMODE_BLEND;
    return c.texture != nullptr;
}

SDL_Texture* SdlRenderContext::staticTexture(const void* pixels, int pitch, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    if (SDL_UpdateTexture(t, nullptr, pixels, pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SdlRenderContext::makeTexturesAhead(double budgetMs, Uint64 nowMs) {
    while (!madeAhead_.empty() && nowMs - madeAhead_.front().at > AHEAD_KEPT_MS) {
        auto it = textures_.find(madeAhead_.front().id);
        madeAhead_.pop_front();
        if (it == textures_.end() || it->second.drawn) continue;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    auto madeNow = [&](Cached& c, uint64_t id) {
        c.drawn = false;
        madeAhead_.push_back({id, nowMs});
    };
    for (auto& made : takeMadeRasters()) {
        if (ahead_.size() >= MADE_NOTED) ahead_.pop_front();
        ahead_.push_back(std::move(made));
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
    bool worked = false;  // a band at least, each time, so what waits always moves
    while (!worked || static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs < budgetMs) {
        if (!making_) {
            if (ahead_.empty()) return;
            const ImagePtr image = ahead_.front().lock();
            ahead_.pop_front();
            // Gone, or shown already (its texture made by the frame that drew it).
            if (!image || image->width <= 0 || image->height <= 0 || textures_.count(image->id)) continue;
            if (!direct_) {  // SDL's textures are made whole
                if (Cached* c = textureFor(image)) madeNow(*c, image->id);
                worked = true;
                continue;
            }
            making_ = Making{image->id, ownPixels(image), 0};
        }
        const ImagePtr image = making_->cached.image.lock();
        if (!image) {
            making_.reset();
            continue;
        }
        // About a quarter of a millisecond's rows at a time, so the time given is kept to.
        const int to = std::min(image->height, making_->rows + std::max(1, AHEAD_BAND_PIXELS / image->width));
        worked = true;
        if (!convertRows(making_->cached, *image, making_->rows, to)) {
            making_.reset();
            continue;
        }
        making_->rows = to;
        if (to == image->height) {
            madeNow(textures_.emplace(image->id, std::move(making_->cached)).first->second, image->id);
            making_.reset();
        }
    }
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
    cached->drawn = true;
    SDL_Texture* tex = cached->texture;
    // An opaque image shown at full alpha covers what is under it: a plain copy, no blend.
    const bool opaqueCopy = image->opaque && col.a == 255;
    const Point p0 = world.apply(dest.x, dest.y), p1 = world.apply(dest.right(), dest.y);
    const Point p2 = world.apply(dest.right(), dest.bottom()), p3 = world.apply(dest.x, dest.bottom());
    const bool own = direct_ && cached->pixels;
    if (own) {
        // Off the target, or out of all measure (no whole-pixel place to give it): nothing to draw.
        const Rectangle box = world.apply(dest);
        constexpr double FAR = 1 << 24;
        if (!(box.right() > 0 && box.bottom() > 0 && box.x < direct_->w && box.y < direct_->h && box.x > -FAR &&
              box.y > -FAR && box.right() < FAR && box.bottom() < FAR))
            return;
    }
    // Axis-aligned, unscaled-orientation quads take the cheaper copy path.
    if (world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0) {
        SDL_FRect r{float(p0.x), float(p0.y), float(p2.x - p0.x), float(p2.y - p0.y)};
        // Placed as SDL's software renderer places it (truncated to whole pixels).
        const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
        if (own && w == image->width && h == image->height) {
            blendCopy(*cached, w, h, static_cast<int>(r.x), static_cast<int>(r.y), col.a, opaqueCopy, false);
            return;
        }
        if (own) {
            const SDL_Rect to{static_cast<int>(r.x), static_cast<int>(r.y), w, h};
            blendScaled(*cached, image->width, image->height, to, col.a, opaqueCopy);
            return;
        }
        endFrame();
        setBlend(*cached, opaqueCopy);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopyF(renderer_, tex, nullptr, &r);
        return;
    }
    // Upside down at its own size (the top half of a pair of pillars): the rows copied in reverse.
    if (own && world.b == 0 && world.c == 0 && world.a > 0 && world.d < 0) {
        const SDL_FRect r{float(p3.x), float(p3.y), float(p1.x - p3.x), float(p1.y - p3.y)};
        const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
        if (w == image->width && h == image->height) {
            blendCopy(*cached, w, h, static_cast<int>(r.x), static_cast<int>(r.y), col.a, opaqueCopy, true);
            return;
        }
    }
    // A turned or mirrored quad leaves its edges partly covered: blended, so they stay smooth.
    if (own) {
        // Placed as SDL's software renderer places a triangle's corners (truncated to whole pixels).
        auto place = [](const Point& p) {
            return SDL_Point{static_cast<int>(float(p.x)), static_cast<int>(float(p.y))};
        };
        blendMapped(*cached, image->width, image->height, place(p0), place(p1), place(p3), col.a);
        return;
    }
    endFrame();
    setBlend(*cached, false);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4] = {{{float(p0.x), float(p0.y)}, col, {0, 0}},
                       {{float(p1.x), float(p1.y)}, col, {1, 0}},
                       {{float(p2.x), float(p2.y)}, col, {1, 1}},
                       {{float(p3.x), float(p3.y)}, col, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderContext::findSolidRuns(Cached& c, int w, int from, int to) {
    constexpr int SHORTEST = 8;  // shorter runs are not worth leaving the blend loop for
    for (int y = from; y < to; ++y) {
        const Uint32* row = c.pixels + static_cast<size_t>(y) * c.pitch;
        for (int x = 0; x < w;) {
            if (row[x] >> 24 != 255) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < w && row[x] >> 24 == 255) ++x;
            if (x - begin >= SHORTEST) c.solid.insert(c.solid.end(), {uint32_t(begin), uint32_t(x)});
        }
        c.rowStart.push_back(static_cast<uint32_t>(c.solid.size()));
    }
}

bool SdlRenderContext::clipToTarget(SDL_Rect& r) const {
    SDL_Rect bounds{0, 0, direct_->w, direct_->h};
    if (!clips_.empty() && !SDL_IntersectRect(&bounds, &clips_.back(), &bounds)) return false;
    return SDL_IntersectRect(&r, &bounds, &r) == SDL_TRUE;
}

Uint32* SdlRenderContext::rowOf(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct_->pixels) + static_cast<size_t>(y) * direct_->pitch);
}

void SdlRenderContext::endFrame() { fillUnder(SDL_Rect{0, 0, INT_MAX, INT_MAX}, false); }

SdlRenderContext::Pending SdlRenderContext::Pending::part(const SDL_Rect& q) const {
    Pending p = *this;
    p.rect = q;
    if (from) p.from = from + static_cast<std::ptrdiff_t>(q.y - rect.y) * pitch + (q.x - rect.x);
    return p;
}

void SdlRenderContext::fillUnder(const SDL_Rect& drawn, bool opaque) {
    if (!direct_) return;
    for (size_t i = 0; i < pending_.size();) {
        const Pending p = pending_[i];
        SDL_Rect both;
        if (!SDL_IntersectRect(&drawn, &p.rect, &both)) {
            ++i;
            continue;
        }
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (opaque) {
            // What the drawing leaves of it, above, below, left and right, waits on.
            const SDL_Rect& r = p.rect;
            const SDL_Rect rest[4] = {{r.x, r.y, r.w, both.y - r.y},
                                      {r.x, both.y + both.h, r.w, r.y + r.h - both.y - both.h},
                                      {r.x, both.y, both.x - r.x, both.h},
                                      {both.x + both.w, both.y, r.x + r.w - both.x - both.w, both.h}};
            const auto pieces = std::count_if(rest, rest + 4, [](const SDL_Rect& q) { return q.w > 0 && q.h > 0; });
            if (pending_.size() + static_cast<size_t>(pieces) <= MOST_PENDING) {
                for (const SDL_Rect& q : rest)
                    if (q.w > 0 && q.h > 0)
                        pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(i++), p.part(q));
                continue;
            }
        }
        // (The drawings waiting never overlap each other: their order does not matter.)
        drawNow(p);
    }
}

void SdlRenderContext::drawLater(const Pending& p) {
    fillUnder(p.rect, true);  // what waits under it is covered, or drawn first
    if (pending_.size() < MOST_PENDING) pending_.push_back(p);
    else drawNow(p);
}

void SdlRenderContext::drawNow(const Pending& p) {
    SDL_RenderFlush(renderer_);  // what SDL has queued lies under this
    drawnPixels_ += static_cast<size_t>(p.rect.w) * static_cast<size_t>(p.rect.h);
    for (int y = 0; y < p.rect.h; ++y) {
        Uint32* out = rowOf(p.rect.y + y) + p.rect.x;
        if (p.from) {
            const Uint32* in = p.from + static_cast<std::ptrdiff_t>(y) * p.pitch;
            std::copy(in, in + p.rect.w, out);
        } else {
            std::fill(out, out + p.rect.w, p.color);
        }
    }
}

void SdlRenderContext::blendRect(const SDL_Rect& rect, uint32_t rgb, Uint8 alpha) {
    SDL_Rect r = rect;
    if (!clipToTarget(r)) return;
    const Uint32 src = 0xff000000u | (rgb & 0xffffff), a = scale256(alpha);
    if (a == 256) {
        drawLater({r, src});
        return;
    }
    fillUnder(r, false);
    SDL_RenderFlush(renderer_);  // what SDL has queued lies under this
    for (int y = r.y; y < r.y + r.h; ++y) fillTexels(rowOf(y) + r.x, r.w, src, a);
}

void SdlRenderContext::blendPolygon(const std::vector<Point>& given, uint32_t rgb, Uint8 alpha) {
    // The corners truncated to whole pixels, as SDL's software renderer places a triangle's.
    std::vector<Point>& pts = corners_;
    pts.clear();
    for (const Point& p : given) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        // (Held within a float's reach first: far outside, the polygon only needs its direction.)
        auto place = [](double v) { return std::trunc(static_cast<float>(std::clamp(v, -1e30, 1e30))); };
        pts.push_back({place(p.x), place(p.y)});
    }
    double top = pts[0].y, bottom = pts[0].y;
    for (const Point& p : pts) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The rows whose pixel centres lie inside, within the clip.
    SDL_Rect box{0, 0, direct_->w, direct_->h};
    if (!clipToTarget(box)) return;
    const int y0 = static_cast<int>(std::max<double>(box.y, std::ceil(top - 0.5)));
    const int y1 = static_cast<int>(std::min<double>(box.y + box.h, std::ceil(bottom - 0.5)));
    if (y0 >= y1) return;
    fillUnder(SDL_Rect{box.x, y0, box.w, y1 - y0}, false);
    SDL_RenderFlush(renderer_);
    const Uint32 src = 0xff000000u | (rgb & 0xffffff), a = scale256(alpha);
    const size_t n = pts.size();
    for (int y = y0; y < y1; ++y) {
        // Where the row's centre line crosses the outline: the span between is inside.
        const double cy = y + 0.5;
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (size_t i = 0; i < n; ++i) {
            const Point& p = pts[i];
            const Point& q = pts[(i + 1) % n];
            if (p.y == q.y || cy < std::min(p.y, q.y) || cy > std::max(p.y, q.y)) continue;
            const double x = p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // The pixels whose centres lie in [left, right).
        const int x0 = static_cast<int>(std::max<double>(box.x, std::ceil(left - 0.5)));
        const int x1 = static_cast<int>(std::min<double>(box.x + box.w, std::ceil(right - 0.5)));
        if (x0 < x1) fillTexels(rowOf(y) + x0, x1 - x0, src, a);
    }
}

void SdlRenderContext::blendCopy(const Cached& c, int w, int h, int x, int y, Uint8 alpha, bool opaqueCopy,
                                 bool upsideDown) {
    SDL_Rect r{x, y, w, h};
    if (!clipToTarget(r)) return;
    if (opaqueCopy) {
        // It waits as an opaque fill does: what later opaque drawings cover of it is never copied.
        const int top = upsideDown ? h - 1 - (r.y - y) : r.y - y;  // the picture's row at r.y
        drawLater(
            {r, 0, c.pixels + static_cast<std::ptrdiff_t>(top) * c.pitch + (r.x - x), upsideDown ? -c.pitch : c.pitch});
        return;
    }
    fillUnder(r, false);
    SDL_RenderFlush(renderer_);
    for (int row = r.y; row < r.y + r.h; ++row) {
        Uint32* out = rowOf(row) + r.x;
        const int iy = upsideDown ? h - 1 - (row - y) : row - y;  // the picture's row
        const Uint32* in = c.pixels + static_cast<size_t>(iy) * c.pitch + (r.x - x);
        auto blendSpan = [&](int from, int to) { blendTexels(in + from, out + from, to - from, alpha); };
        if (alpha != 255 || c.rowStart.empty()) {
            blendSpan(0, r.w);
            continue;
        }
        // The row's solid runs, in the clipped span's own coordinates.
        const int shift = r.x - x;
        int done = 0;
        for (uint32_t k = c.rowStart[iy]; k < c.rowStart[iy + 1]; k += 2) {
            const int b = std::max(0, int(c.solid[k]) - shift), e = std::min(r.w, int(c.solid[k + 1]) - shift);
            if (e <= b) continue;
            blendSpan(done, b);
            std::copy(in + b, in + e, out + b);
            done = e;
        }
        blendSpan(done, r.w);
    }
}

void SdlRenderContext::tapsFor(std::vector<Tap>& taps, int first, int n, int dn, int sn) {
    taps.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // In 1/65536 of a source pixel: the target pixel's centre, less half a source pixel.
        int64_t pos = ((2 * int64_t(first + i) + 1) * sn * 65536) / (2 * int64_t(dn)) - 32768;
        pos = std::clamp<int64_t>(pos, 0, (int64_t(sn) - 1) * 65536);
        const int at = static_cast<int>(pos >> 16);
        taps[static_cast<size_t>(i)] = {at, std::min(at + 1, sn - 1), static_cast<Uint32>((pos & 0xffff) >> 8)};
    }
}

void SdlRenderContext::blendScaled(const Cached& c, int w, int h, const SDL_Rect& dest, Uint8 alpha, bool opaqueCopy) {
    if (dest.w <= 0 || dest.h <= 0) return;
    SDL_Rect r = dest;
    if (!clipToTarget(r)) return;
    fillUnder(r, opaqueCopy);
    SDL_RenderFlush(renderer_);
    tapsFor(columns_, r.x - dest.x, r.w, dest.w, w);
    tapsFor(rows_, r.y - dest.y, r.h, dest.h, h);
    for (int y = 0; y < r.h; ++y) {
        const Tap& ty = rows_[static_cast<size_t>(y)];
        const Uint32* above = c.pixels + static_cast<size_t>(ty.at) * c.pitch;
        const Uint32* below = c.pixels + static_cast<size_t>(ty.next) * c.pitch;
        Uint32* out = rowOf(r.y + y) + r.x;
        // An opaque copy's filtered texels go straight to the target; others are blended over it
        // once the row is made.
        Uint32* made = opaqueCopy ? out : texelRow(r.w);
        filterRow(above, below, columns_.data(), ty.share, made, r.w);
        if (!opaqueCopy) blendTexels(made, out, r.w, alpha);
    }
}

void SdlRenderContext::blendMapped(const Cached& c, int w, int h, SDL_Point p0, SDL_Point p1, SDL_Point p3,
                                   Uint8 alpha) {
    // The unit square onto the target, and back: s = s0 + sx * x + sy * y, and so t.
    const Matrix toTarget{double(p1.x - p0.x), double(p1.y - p0.y), double(p3.x - p0.x),
                          double(p3.y - p0.y), double(p0.x),        double(p0.y)};
    if (!toTarget.invertible()) return;  // flat: it covers no pixel
    const Matrix inv = toTarget.inverted();
    const double sx = inv.a, sy = inv.c, s0 = inv.tx, tx = inv.b, ty = inv.d, t0 = inv.ty;
    SDL_Rect r{0, 0, direct_->w, direct_->h};
    if (!clipToTarget(r)) return;
    const int top = std::min({p0.y, p1.y, p3.y, p1.y + p3.y - p0.y});
    const int bottom = std::max({p0.y, p1.y, p3.y, p1.y + p3.y - p0.y});
    const int y0 = std::max(r.y, top), y1 = std::min(r.y + r.h, bottom + 1);
    if (y0 >= y1) return;
    fillUnder(SDL_Rect{r.x, y0, r.w, y1 - y0}, false);
    SDL_RenderFlush(renderer_);
    // The corners take the first and the last texels' corners, as in SDL's triangles: a texel is
    // s * (w - 1) and t * (h - 1), rounded down.
    const double kw = std::max(w - 1, 0) * 65536.0, kh = std::max(h - 1, 0) * 65536.0;
    for (int y = y0; y < y1; ++y) {
        // Each pixel takes the texel under its centre.
        const double cy = y + 0.5;
        // The row's span of centres x + 0.5 where 0 <= s < 1 and 0 <= t < 1.
        double lo = r.x + 0.5, hi = r.x + r.w + 0.5;
        auto within = [&](double at, double step) {
            if (step == 0) {
                if (at < 0 || at >= 1) hi = lo;
                return;
            }
            double a = -at / step, b = (1 - at) / step;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        within(s0 + sy * cy, sx);
        within(t0 + ty * cy, tx);
        if (!(lo < hi)) continue;
        const int x0 = static_cast<int>(std::ceil(lo - 0.5)), x1 = static_cast<int>(std::ceil(hi - 0.5));
        Uint32* out = rowOf(y);
        // Stepped along the row in 1/65536 of a texel.
        const double cx = x0 + 0.5;
        int64_t u = std::llround((s0 + sx * cx + sy * cy) * kw), v = std::llround((t0 + tx * cx + ty * cy) * kh);
        const int64_t du = std::llround(sx * kw), dv = std::llround(tx * kh);
        // The row's texels first, then blended over the target all together.
        Uint32* taken = texelRow(x1 - x0);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            // Rounding at the span's ends may land a hair outside: the edge texel then.
            const auto tu = static_cast<size_t>(std::clamp<int64_t>(u >> 16, 0, w - 1));
            const auto tv = static_cast<size_t>(std::clamp<int64_t>(v >> 16, 0, h - 1));
            taken[x - x0] = c.pixels[tv * static_cast<size_t>(c.pitch) + tu];
        }
        blendTexels(taken, out + x0, x1 - x0, alpha);
    }
}

Uint32* SdlRenderContext::texelRow(int n) {
    if (texelRow_.size() < static_cast<size_t>(n)) texelRow_.resize(static_cast<size_t>(n));
    return texelRow_.data();
}

void SdlRenderContext::applyClip() {
    if (clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
    else SDL_RenderSetClipRect(renderer_, &clips_.back());
}

SDL_Rect pixelsCovering(const Rectangle& r) {
    SDL_Rect out{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                 static_cast<int>(std::ceil(r.right()) - std::floor(r.x)),
                 static_cast<int>(std::ceil(r.bottom()) - std::floor(r.y))};
    if (out.w < 0) out.w = 0;
    if (out.h < 0) out.h = 0;
    return out;
}

void SdlRenderContext::pushClip(const Rectangle& r) {
    SDL_Rect next = pixelsCovering(r);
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
