// SVG pictures through librsvg and cairo; nothing else in the engine sees either.
#include <engine/Art.h>
#include <engine/Runtime.h>

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <iostream>
#include <unordered_set>
#include <utility>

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
// The part of keptTotal that belongs to unused pictures.
size_t unusedTotal = 0;
// A picture fell out of use since the last trim, or a trim left unused rasters over their limit
// because they were on show: drawing trims again (at once, or once those rasters are old enough).
bool trimPending = false;
int64_t trimRetryAt = 0;
// Parsed documents were dropped since pango's font caches were last cleared.
bool documentsDropped = false;
int64_t fontsClearedAt = 0;
// Text in pictures is laid out by pango on its default font map, which keeps a font (with its
// fontconfig pattern and cairo glyphs) for every size and scale text was ever drawn at. Once the
// art of a round has gone, those are of no further use: clearing the caches, at most this often,
// keeps them from growing round after round. Looked up at run time, as we do not build against
// pango; without it (another text stack under librsvg) nothing is cleared.
constexpr int64_t FONT_CLEAR_MS = 5000;
void clearTextFontCaches(int64_t now) {
    if (!documentsDropped || now - fontsClearedAt < FONT_CLEAR_MS) return;
    documentsDropped = false;
    fontsClearedAt = now;
    using GetDefault = void* (*)();
    using Clear = void (*)(void*);
    static auto* getDefault = reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"));
    static auto* clear = reinterpret_cast<Clear>(dlsym(RTLD_DEFAULT, "pango_fc_font_map_cache_clear"));
    if (!getDefault || !clear) return;
    if (void* map = getDefault()) clear(map);
}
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
    const size_t bytes = cachedBytes();
    keptTotal -= bytes;
    if (unused_) unusedTotal -= bytes;
}

size_t SvgArt::keptBytes() { return keptTotal; }

size_t SvgArt::unusedBytes() { return unusedTotal; }

size_t SvgArt::parsedCount() {
    size_t n = 0;
    for (SvgArt* art : allArt()) n += art->handle_ != nullptr;
    return n;
}

size_t SvgArt::cachedBytes() const {
    size_t n = 0;
    for (auto& c : cache_) n += bytesOf(c.image);
    return n;
}

void SvgArt::addUser() {
    if (users_++ > 0 || !unused_) return;
    unused_ = false;
    unusedTotal -= cachedBytes();
}

void SvgArt::dropUser() {
    if (--users_ > 0) return;
    unused_ = true;
    unusedTotal += cachedBytes();
    trimPending = true;
    trimRetryAt = 0;
    // Nothing drawn from it is kept: its parsed document is of no further use until it is shown.
    if (cache_.empty()) dropDocument();
}

void SvgArt::dropRaster(size_t index) {
    const size_t bytes = bytesOf(cache_[index].image);
    keptTotal -= bytes;
    if (unused_) unusedTotal -= bytes;
    cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(index));
    if (unused_ && cache_.empty()) dropDocument();
}

void SvgArt::dropDocument() {
    if (!handle_) return;
    handle_.reset();
    documentsDropped = true;
}

void SvgArt::trimKept() {
    const int64_t now = clockNow();
    const int64_t shownBefore = now - KEEP_SHOWN_MS;
    trimPending = false;
    while (keptTotal > KEPT_BYTES || unusedTotal > UNUSED_BYTES) {
        // Over the unused limit, only unused rasters go; over the total, any.
        const bool unusedOnly = keptTotal <= KEPT_BYTES;
        SvgArt* owner = nullptr;
        size_t index = 0;
        for (SvgArt* art : allArt()) {
            if (unusedOnly && !art->unused_) continue;
            for (size_t i = 0; i < art->cache_.size(); ++i) {
                const Cached& c = art->cache_[i];
                if (c.shownAt > shownBefore) continue;
                if (!owner || c.lastUse < owner->cache_[index].lastUse) owner = art, index = i;
            }
        }
        if (!owner) {  // all of it on show: again once it is not
            trimPending = true;
            trimRetryAt = now + KEEP_SHOWN_MS;
            break;
        }
        owner->dropRaster(index);
    }
    clearTextFontCaches(now);
}

std::shared_ptr<SvgArt> SvgArt::load(const std::filesystem::path& file) {
    std::shared_ptr<SvgArt> art(new SvgArt());
    art->file_ = file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::cerr << "zorvik: asset library: no picture " << file.string() << "; placeholder shown\n";
        return art;
    }
    if (!art->parse()) return art;
    RsvgHandle* h = art->handle_->handle;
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

bool SvgArt::parse() {
    if (handle_) return true;
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(file_.c_str(), &err);
    if (!h) {
        std::string why = err ? err->message : "unknown error";
        while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
        std::cerr << "zorvik: asset library: cannot read picture " << file_.string() << " (" << why
                  << "); placeholder shown\n";
        g_clear_error(&err);
        return false;
    }
    handle_ = std::make_unique<Handle>();
    handle_->handle = h;
    return true;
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
            dropRaster(static_cast<size_t>(oldest - cache_.begin()));  // others stay: the document too
        }
        ImagePtr made = rasterise(scale);
        keptTotal += bytesOf(made);
        if (unused_) unusedTotal += bytesOf(made);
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

namespace {
RasterLog* openLog = nullptr;
}  // namespace

RasterLog::RasterLog() : outer_(openLog) { openLog = this; }

RasterLog::~RasterLog() { openLog = outer_; }

std::vector<std::string> RasterLog::take() { return std::exchange(made_, {}); }

bool RasterLog::open() { return openLog != nullptr; }

void RasterLog::note(std::string what) {
    if (openLog) openLog->made_.push_back(std::move(what));
}

ImagePtr SvgArt::rasterise(double scale) {
    ++rasterCount;
    if (RasterLog::open()) {
        char at[32];
        std::snprintf(at, sizeof at, " x%.3g", scale);
        RasterLog::note(file_.parent_path().filename().string() + "/" + file_.filename().string() + at);
    }
    if (ok_) parse();  // read again if it was dropped while unused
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

ArtPicture::ArtPicture(std::vector<PictureRef> pictures) : pictures_(std::move(pictures)) {
    for (auto& p : pictures_) p.art->addUser();
}

ArtPicture::~ArtPicture() {
    for (auto& p : pictures_) p.art->dropUser();
}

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
    if (trimPending && clockNow() >= trimRetryAt) SvgArt::trimKept();
    const double scale = std::max(world.scaleXLength(), world.scaleYLength()) * ctx.outputScale();
    if (scale < 1e-4) return;
    for (auto& p : pictures_) {
        ImagePtr img = p.art->raster(scale);
        const double s = p.art->lastScale();
        const Rectangle a = p.art->rect();
        ctx.drawImage(img, {a.x + p.x, a.y + p.y, img->width / s, img->height / s}, world, alpha);
    }
}

namespace {
ArtHold* collecting = nullptr;  // the open ArtHold::Collect's hold
}  // namespace

ArtHold& ArtHold::operator=(ArtHold&& o) noexcept {
    if (this != &o) {
        clear();
        held_ = std::move(o.held_);
        o.held_.clear();
    }
    return *this;
}

void ArtHold::add(const SvgArtPtr& art) {
    if (!art || std::find(held_.begin(), held_.end(), art) != held_.end()) return;
    art->addUser();
    held_.push_back(art);
}

void ArtHold::clear() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& art : held) art->dropUser();
}

ArtHold::Collect::Collect(ArtHold& hold) : outer_(collecting) { collecting = &hold; }

ArtHold::Collect::~Collect() { collecting = outer_; }

namespace {
// The same walk and the same scale as drawing, so the frame that shows it reuses these rasters.
double drawnScaleOf(const Matrix& world) { return std::max(world.scaleXLength(), world.scaleYLength()) * drawnScale; }

template <class Picture>
void walkArt(const DisplayObject& root, const Matrix& world, Picture&& picture) {
    if (auto* shown = dynamic_cast<const ArtPicture*>(&root)) {
        const double scale = drawnScaleOf(world);
        if (scale < 1e-4) return;
        for (auto& p : shown->pictures()) {
            // Held before it is rasterised, so the raster counts as in use from the start.
            if (collecting) collecting->add(p.art);
            picture(p.art, scale);
        }
        return;
    }
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&root);
    if (!container) return;
    for (const auto& c : container->children()) {
        if (!c->visible() || c->isMask() || c->alpha() <= 0) continue;
        walkArt(*c, world * c->localMatrix(), picture);
    }
}

struct Queued {
    SvgArtPtr art;
    double scale;
    uint64_t queuedIn;  // the frame it was queued in
};
// Frames makeQueuedArt has run in. What a frame queues waits for the next: the frame that queues
// (a tap that starts a loading screen, say) has its own new things to show.
uint64_t queueFrames = 0;
std::deque<Queued>& queue() {
    static auto* q = new std::deque<Queued>;  // outlives pictures freed at exit
    return *q;
}
}  // namespace

namespace {
bool preparingLater = false;  // a PrepareLater is open
}  // namespace

PrepareLater::PrepareLater() : outer_(preparingLater) { preparingLater = true; }

PrepareLater::~PrepareLater() { preparingLater = outer_; }

void prepareArt(const DisplayObject& root, const Matrix& world) {
    if (preparingLater) return prepareArtSoon(root, world);
    walkArt(root, world, [](const SvgArtPtr& art, double scale) { art->raster(scale); });
}

void prepareArtSoon(const DisplayObject& root, const Matrix& world) {
    walkArt(root, world, [](const SvgArtPtr& art, double scale) { queue().push_back({art, scale, queueFrames}); });
}

void prepareArtSoon(const SvgArtPtr& art, const Matrix& world) {
    const double scale = drawnScaleOf(world);
    if (!art || scale < 1e-4) return;
    if (collecting) collecting->add(art);
    queue().push_back({art, scale, queueFrames});
}

bool makeQueuedArt(double budgetMs) {
    auto& q = queue();
    const auto start = std::chrono::steady_clock::now();
    const uint64_t frame = queueFrames++;
    bool made = false;
    while (!q.empty() && q.front().queuedIn < frame) {
        const Rectangle& r = q.front().art->rect();
        const bool big = r.width * r.height * q.front().scale * q.front().scale >= QUEUE_BIG_PIXELS;
        if (made && big) break;
        const Queued next = std::move(q.front());
        q.pop_front();
        next.art->raster(next.scale);
        made = true;
        if (big ||
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
            break;
    }
    return !q.empty();
}

size_t queuedArt() { return queue().size(); }

void dropQueuedArt() { queue().clear(); }

}  // namespace engine
