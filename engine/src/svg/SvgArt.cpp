// SVG pictures through librsvg and cairo; nothing else in the engine sees either.
#include <engine/Art.h>
#include <engine/Runtime.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <iostream>
#include <unordered_set>

namespace engine {

namespace {
std::atomic<uint64_t> rasterCount{0};
// The stage-to-output scale pictures were last drawn at: what art made ahead of drawing is made for.
double drawnScale = 1;
// Every picture alive, and the bytes of all their rasters (the engine draws on one thread).
std::unordered_set<SvgArt*>& allArt() {
    static auto* arts = new std::unordered_set<SvgArt*>;  // outlives pictures freed at exit
    return *arts;
}
size_t keptTotal = 0;
uint64_t useClock = 0;
size_t bytesOf(const ImagePtr& img) { return img ? img->rgba.size() : 0; }
int64_t clockNow() { return Runtime::exists() ? Runtime::current().now() : 0; }
// Rasters kept per picture (one per scale it is shown at, the least recently used goes first).
// Enough for every size an animation that grows or pulses a picture goes through (a sparkle from a
// fifth of its size to full, a banner zooming in): its next cycle then reuses them instead of
// rasterising inside its frames. Kept rasters lie more than a quarter apart in scale, so they add
// up to under three times the largest, and the kept total below bounds them all.
constexpr size_t KEPT_RASTERS = 8;
// A kept raster serves any shown scale within this factor of its own.
constexpr double REUSE_FACTOR = 1.25;
constexpr int MAX_RASTER_SIDE = 4096;

// Fully clear pixels come out of cairo black. A scaled or turned picture is sampled between
// pixels, so that black would bleed into the edges as a grey rim; giving each clear pixel the
// average colour of its painted neighbours (alpha stays 0) keeps edges their own colour.
void bleedIntoClearPixels(Image& img) {
    const int w = img.width, h = img.height;
    const std::vector<uint8_t> src = img.rgba;
    auto at = [&](int x, int y) { return &src[(static_cast<size_t>(y) * w + x) * 4]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y)[3] != 0) continue;
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || at(nx, ny)[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += at(nx, ny)[c];
                    ++n;
                }
            }
            if (n == 0) continue;
            uint8_t* out = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / n);
        }
    }
}

// Cairo's premultiplied native-endian ARGB to straight R G B A bytes.
ImagePtr toImage(cairo_surface_t* surf) {
    cairo_surface_flush(surf);
    auto img = std::make_shared<Image>();
    img->width = cairo_image_surface_get_width(surf);
    img->height = cairo_image_surface_get_height(surf);
    img->id = Image::newId();
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    bool opaque = true;
    for (int y = 0; y < img->height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* out = &img->rgba[static_cast<size_t>(y) * img->width * 4];
        for (int x = 0; x < img->width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            opaque = opaque && a == 255;
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[x * 4 + 0] = static_cast<uint8_t>(std::min<uint32_t>(r, 255));
            out[x * 4 + 1] = static_cast<uint8_t>(std::min<uint32_t>(g, 255));
            out[x * 4 + 2] = static_cast<uint8_t>(std::min<uint32_t>(b, 255));
            out[x * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
    img->opaque = opaque;
    if (!opaque) bleedIntoClearPixels(*img);
    return img;
}

// The stand-in for art that is missing: magenta, a dark frame and a cross, so nobody mistakes it.
void drawPlaceholder(cairo_t* cr, double w, double h) {
    cairo_set_source_rgba(cr, 1, 0, 1, 0.85);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double line = std::max(1.0, std::min(w, h) / 25);
    cairo_set_source_rgb(cr, 0.25, 0, 0.25);
    cairo_set_line_width(cr, line);
    cairo_rectangle(cr, line / 2, line / 2, w - line, h - line);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, h);
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 0, h);
    cairo_stroke(cr);
}
}  // namespace

struct SvgArt::Handle {
    RsvgHandle* handle = nullptr;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};

SvgArt::SvgArt() { allArt().insert(this); }

SvgArt::~SvgArt() {
    allArt().erase(this);
    for (auto& c : cache_) keptTotal -= bytesOf(c.image);
}

size_t SvgArt::keptBytes() { return keptTotal; }

void SvgArt::trimKept() {
    const int64_t shownBefore = clockNow() - KEEP_SHOWN_MS;
    while (keptTotal > KEPT_BYTES) {
        SvgArt* owner = nullptr;
        size_t index = 0;
        for (SvgArt* art : allArt())
            for (size_t i = 0; i < art->cache_.size(); ++i) {
                const Cached& c = art->cache_[i];
                if (c.shownAt > shownBefore) continue;
                if (!owner || c.lastUse < owner->cache_[index].lastUse) owner = art, index = i;
            }
        if (!owner) return;  // all of it on show
        keptTotal -= bytesOf(owner->cache_[index].image);
        owner->cache_.erase(owner->cache_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::shared_ptr<SvgArt> SvgArt::load(const std::filesystem::path& file) {
    std::shared_ptr<SvgArt> art(new SvgArt());
    art->file_ = file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::cerr << "zorvik: asset library: no picture " << file.string() << "; placeholder shown\n";
        return art;
    }
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!h) {
        std::string why = err ? err->message : "unknown error";
        while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
        std::cerr << "zorvik: asset library: cannot read picture " << file.string() << " (" << why
                  << "); placeholder shown\n";
        g_clear_error(&err);
        return art;
    }
    art->handle_ = std::make_unique<Handle>();
    art->handle_->handle = h;
    gboolean hasW = false, hasH = false, hasViewBox = false;
    RsvgLength w{}, hgt{};
    RsvgRectangle vb{};
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hgt, &hasViewBox, &vb);
    double pw = 0, ph = 0;
    if (hasViewBox && vb.width > 0 && vb.height > 0) {
        art->rect_ = {vb.x, vb.y, vb.width, vb.height};
        art->ok_ = true;
    } else if (rsvg_handle_get_intrinsic_size_in_pixels(h, &pw, &ph) && pw > 0 && ph > 0) {
        art->rect_ = {0, 0, pw, ph};
        art->ok_ = true;
    } else {
        std::cerr << "zorvik: asset library: picture " << file.string()
                  << " has neither a viewBox nor a size; placeholder shown\n";
        art->handle_.reset();
    }
    return art;
}

std::shared_ptr<SvgArt> SvgArt::placeholder(double size) {
    std::shared_ptr<SvgArt> art(new SvgArt());
    art->rect_ = {-size / 2, -size / 2, size, size};
    return art;
}

uint64_t SvgArt::rasterisations() { return rasterCount.load(); }

ImagePtr SvgArt::raster(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    scale = std::min(scale, MAX_RASTER_SIDE / std::max({rect_.width, rect_.height, 1.0}));
    Cached* best = nullptr;
    double bestDistance = 0;
    for (auto& c : cache_) {
        const double ratio = scale / c.scale;
        if (ratio > REUSE_FACTOR || ratio < 1 / REUSE_FACTOR) continue;
        const double distance = std::abs(std::log(ratio));
        if (!best || distance < bestDistance) best = &c, bestDistance = distance;
    }
    const int64_t now = clockNow();
    if (!best) {
        if (cache_.size() >= KEPT_RASTERS) {
            auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                           [](const Cached& a, const Cached& b) { return a.lastUse < b.lastUse; });
            keptTotal -= bytesOf(oldest->image);
            cache_.erase(oldest);
        }
        ImagePtr made = rasterise(scale);
        keptTotal += bytesOf(made);
        // Made now, so it is on show and stays through the trim.
        cache_.push_back({scale, std::move(made), ++useClock, now});
        trimKept();
        best = &cache_.back();
    }
    best->lastUse = ++useClock;
    best->shownAt = now;
    lastScale_ = best->scale;
    return best->image;
}

ImagePtr SvgArt::rasterise(double scale) const {
    ++rasterCount;
    const int pw = std::max(1, static_cast<int>(std::ceil(rect_.width * scale - 1e-6)));
    const int ph = std::max(1, static_cast<int>(std::ceil(rect_.height * scale - 1e-6)));
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surf);
    cairo_scale(cr, scale, scale);
    if (ok_ && handle_) {
        const RsvgRectangle viewport{0, 0, rect_.width, rect_.height};
        GError* err = nullptr;
        if (!rsvg_handle_render_document(handle_->handle, cr, &viewport, &err)) {
            std::cerr << "zorvik: asset library: cannot draw picture " << file_.string() << ": "
                      << (err ? err->message : "unknown error") << "\n";
            g_clear_error(&err);
        }
    } else {
        drawPlaceholder(cr, rect_.width, rect_.height);
    }
    cairo_destroy(cr);
    ImagePtr img = toImage(surf);
    cairo_surface_destroy(surf);
    return img;
}

// ---- ArtPicture ----

ArtPicture::ArtPicture(std::vector<PictureRef> pictures) : pictures_(std::move(pictures)) {}

Rectangle ArtPicture::localBounds() const {
    Rectangle r;
    for (auto& p : pictures_) {
        Rectangle a = p.art->rect();
        r = r.united({a.x + p.x, a.y + p.y, a.width, a.height});
    }
    return r;
}

bool ArtPicture::hitsLocal(double lx, double ly) const {
    for (auto it = pictures_.rbegin(); it != pictures_.rend(); ++it) {
        const Rectangle a = it->art->rect();
        const double rx = lx - (a.x + it->x), ry = ly - (a.y + it->y);
        if (rx < 0 || ry < 0 || rx >= a.width || ry >= a.height) continue;
        // The raster the picture was last shown with answers: presses go by what is on screen.
        ImagePtr img = it->art->raster(it->art->lastScale());
        const double s = img->width / a.width;
        if (img->alphaAt(static_cast<int>(rx * s), static_cast<int>(ry * s)) > 0.02) return true;
    }
    return false;
}

void ArtPicture::render(RenderContext& ctx, const Matrix& world, double alpha) {
    drawnScale = ctx.outputScale();
    const double scale = std::max(world.scaleXLength(), world.scaleYLength()) * ctx.outputScale();
    if (scale < 1e-4) return;
    for (auto& p : pictures_) {
        ImagePtr img = p.art->raster(scale);
        const double s = p.art->lastScale();
        const Rectangle a = p.art->rect();
        ctx.drawImage(img, {a.x + p.x, a.y + p.y, img->width / s, img->height / s}, world, alpha);
    }
}

void prepareArt(const DisplayObject& root, const Matrix& world) {
    // The same walk and the same scale as drawing, so the frame that shows it reuses these rasters.
    if (auto* picture = dynamic_cast<const ArtPicture*>(&root)) {
        const double scale = std::max(world.scaleXLength(), world.scaleYLength()) * drawnScale;
        if (scale < 1e-4) return;
        for (auto& p : picture->pictures()) p.art->raster(scale);
        return;
    }
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&root);
    if (!container) return;
    for (const auto& c : container->children()) {
        if (!c->visible() || c->isMask() || c->alpha() <= 0) continue;
        prepareArt(*c, world * c->localMatrix());
    }
}

}  // namespace engine
