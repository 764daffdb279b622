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
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>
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
// Pango's default font map is the calling thread's own: each thread that draws text clears its own.
void clearThisThreadsFontMap() {
    using GetDefault = void* (*)();
    using Clear = void (*)(void*);
    static auto* getDefault = reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"));
    static auto* clear = reinterpret_cast<Clear>(dlsym(RTLD_DEFAULT, "pango_fc_font_map_cache_clear"));
    if (!getDefault || !clear) return;
    if (void* map = getDefault()) clear(map);
}
void askArtThreadToClearFonts();
void clearTextFontCaches(int64_t now) {
    if (!documentsDropped || now - fontsClearedAt < FONT_CLEAR_MS) return;
    documentsDropped = false;
    fontsClearedAt = now;
    clearThisThreadsFontMap();
    askArtThreadToClearFonts();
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

// Cairo's premultiplied native-endian ARGB to straight R G B A bytes, rows [y0, y1) of `surf` into
// the same rows of `img`; false when a pixel there is not fully covered. `clearRows` notes the rows
// that hold fully clear pixels.
bool convertRows(cairo_surface_t* surf, Image& img, int y0, int y1, std::vector<uint8_t>& clearRows) {
    cairo_surface_flush(surf);
    const unsigned char* data = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    bool opaque = true;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* out = &img.rgba[static_cast<size_t>(y) * img.width * 4];
        bool clear = false;
        for (int x = 0; x < img.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            opaque = opaque && a == 255;
            clear = clear || a == 0;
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
        clearRows[static_cast<size_t>(y)] = clear;
    }
    return opaque;
}

// Fully clear pixels come out of cairo black. A scaled or turned picture is sampled between
// pixels, so that black would bleed into the edges as a grey rim; giving each clear pixel of rows
// [y0, y1) the average colour of its painted neighbours (alpha stays 0) keeps edges their own
// colour. The rows around them must be converted already. Done in place: only clear pixels are
// written and only painted ones read, so no pixel read has been written.
void bleedIntoClearPixels(Image& img, int y0, int y1, const std::vector<uint8_t>& clearRows) {
    const int w = img.width, h = img.height;
    auto at = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y) * w + x) * 4]; };
    for (int y = y0; y < y1; ++y) {
        if (!clearRows[static_cast<size_t>(y)]) continue;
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
            uint8_t* out = at(x, y);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / n);
        }
    }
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
    // A document is drawn by one thread at a time: the frame loop's or the art thread's.
    std::mutex use;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};

struct SvgArt::Partial {
    double scale = 1;
    cairo_surface_t* surf = nullptr;
    std::shared_ptr<Image> img;  // its rows filled as they are drawn
    std::vector<uint8_t> clearRows;
    int drawn = 0;  // rows drawn and converted
    int bled = 0;   // rows whose clear pixels have their neighbours' colour
    bool opaque = true;
    bool reported = false;  // a failure to draw is told once, not once a band
    // What its last band cost a row: the first band also pays the document's first walk, so the
    // average of all of them would put off the rest a band a frame.
    double lastRowMs = 0;
    static inline std::atomic<size_t> alive = 0;
    Partial() { ++alive; }
    Partial(const Partial&) = delete;
    Partial& operator=(const Partial&) = delete;
    ~Partial() {
        if (surf) cairo_surface_destroy(surf);
        --alive;
    }
    bool done() const { return drawn >= img->height; }
};

namespace {
thread_local bool onArtThread = false;
// Wall time the frame loop's thread spent waiting for the art thread, in ms.
double waitedForArt = 0;
double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Draws the next `rows` rows of `p` (at least one) from the document `doc`, or the placeholder when
// there is none, and turns them into the image's pixels. Touches nothing but `p` and `doc`, so the
// art thread runs it as well as the frame loop.
void drawRows(SvgArt::Partial& p, int rows, SvgArt::Handle* doc, const Rectangle& rect,
              const std::filesystem::path& file) {
    Image& img = *p.img;
    const int y0 = p.drawn, y1 = static_cast<int>(std::min<int64_t>(img.height, int64_t{y0} + std::max(rows, 1)));
    if (y0 >= y1) return;
    cairo_t* cr = cairo_create(p.surf);
    // The whole document is drawn each time; the clip keeps the band's rows alone.
    cairo_rectangle(cr, 0, y0, img.width, y1 - y0);
    cairo_clip(cr);
    cairo_scale(cr, p.scale, p.scale);
    if (doc) {
        std::unique_lock lock(doc->use, std::try_to_lock);
        if (!lock.owns_lock()) {
            const auto t0 = std::chrono::steady_clock::now();
            lock.lock();
            if (!onArtThread) waitedForArt += msSince(t0);
        }
        const RsvgRectangle viewport{0, 0, rect.width, rect.height};
        GError* err = nullptr;
        if (!rsvg_handle_render_document(doc->handle, cr, &viewport, &err) && !p.reported) {
            std::cerr << "zorvik: asset library: cannot draw picture " << file.string() << ": "
                      << (err ? err->message : "unknown error") << "\n";
            p.reported = true;
        }
        g_clear_error(&err);
    } else {
        drawPlaceholder(cr, rect.width, rect.height);
    }
    cairo_destroy(cr);
    p.opaque = convertRows(p.surf, img, y0, y1, p.clearRows) && p.opaque;
    p.drawn = y1;
    // A row's clear pixels take their colour once the row below is there too.
    const int bleedTo = p.done() ? img.height : y1 - 1;
    bleedIntoClearPixels(img, p.bled, bleedTo, p.clearRows);
    p.bled = std::max(p.bled, bleedTo);
}

// A picture as the benchmarks name what a frame made: its folder and file.
std::string pictureName(const std::filesystem::path& file) {
    return file.parent_path().filename().string() + "/" + file.filename().string();
}

// Pixels across `length` units at `scale`.
int pixelsFor(double length, double scale) { return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-6))); }

// A raster `width` x `height` begun at `scale`, nothing drawn: made by the thread that draws it,
// since filling megabytes with zeros is no small part of a frame.
std::unique_ptr<SvgArt::Partial> newPartial(double scale, int width, int height) {
    auto p = std::make_unique<SvgArt::Partial>();
    p->scale = scale;
    auto img = std::make_shared<Image>();
    img->width = width;
    img->height = height;
    img->rgba.resize(static_cast<size_t>(width) * height * 4);
    p->clearRows.assign(static_cast<size_t>(height), 0);
    p->surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    p->img = std::move(img);
    return p;
}

// Rows of about BAND_PIXELS of a picture `width` pixels wide.
int bandRows(double width) { return static_cast<int>(std::max(1.0, std::floor(BAND_PIXELS / width))); }
}  // namespace

// A picture handed to the art thread: what it draws from and the pixels it fills.
struct ArtWorker::Job {
    std::shared_ptr<SvgArt::Handle> doc;  // none: the placeholder
    Rectangle rect;
    std::filesystem::path file;
    double scale = 1;
    int width = 1, height = 1;
    std::unique_ptr<SvgArt::Partial> part;  // begun by the thread that draws it
    enum State { WAITING, DRAWING, DONE };
    State state = WAITING;  // under the thread's lock
    // Nothing wants it any more: the thread stops after the band it is drawing.
    std::atomic<bool> dropped{false};
    double pixels() const { return static_cast<double>(width) * height; }
};

struct ArtWorker::Impl {
    std::mutex lock;
    std::condition_variable handed;  // a job handed over, or the end
    std::condition_variable drawn;   // a job done
    std::deque<std::shared_ptr<Job>> waiting;
    std::shared_ptr<Job> current;  // being drawn
    bool stopping = false;
    std::atomic<bool> clearFonts{false};
    std::thread thread;

    void run() {
        onArtThread = true;
        std::unique_lock held(lock);
        for (;;) {
            handed.wait(held, [&] { return stopping || !waiting.empty() || clearFonts; });
            if (stopping) break;
            if (clearFonts.exchange(false)) {
                held.unlock();
                clearThisThreadsFontMap();
                held.lock();
                continue;
            }
            current = std::move(waiting.front());
            waiting.pop_front();
            current->state = Job::DRAWING;
            Job& job = *current;  // only this thread changes `current`
            held.unlock();
            // Band by band, so a document the frame loop wants too is never held for long.
            job.part = newPartial(job.scale, job.width, job.height);
            SvgArt::Partial& p = *job.part;
            const int rows = bandRows(p.img->width);
            while (!p.done() && !job.dropped.load()) drawRows(p, rows, job.doc.get(), job.rect, job.file);
            held.lock();
            job.state = Job::DONE;
            // A job nothing else holds (dropped meanwhile) goes now: a thread with nothing to do
            // holds nothing.
            current.reset();
            drawn.notify_all();
        }
    }

    // Draws `job` after those handed over before it.
    void hand(std::shared_ptr<Job> job) {
        {
            std::lock_guard held(lock);
            waiting.push_back(std::move(job));
        }
        handed.notify_one();
    }

    bool done(const Job& job) {
        std::lock_guard held(lock);
        return job.state == Job::DONE;
    }
};

namespace {
ArtWorker::Impl* artThread = nullptr;  // the one running, if any

void askArtThreadToClearFonts() {
    if (!artThread) return;
    {
        std::lock_guard held(artThread->lock);
        artThread->clearFonts = true;
    }
    artThread->handed.notify_one();
}

void forgetJob(ArtWorker::Job& job) {
    if (!artThread) return;
    std::lock_guard held(artThread->lock);
    std::erase_if(artThread->waiting, [&](const auto& j) { return j.get() == &job; });
    job.dropped = true;
}

// A picture handed to the art thread, wanted now: true once drawn (waited for while the thread
// draws it); false when the thread had not begun it, and it is taken back for the caller to draw.
bool claimJob(ArtWorker::Job& job) {
    if (!artThread) return job.state == ArtWorker::Job::DONE;
    std::unique_lock held(artThread->lock);
    if (job.state == ArtWorker::Job::WAITING) {
        std::erase_if(artThread->waiting, [&](const auto& j) { return j.get() == &job; });
        return false;
    }
    if (job.state == ArtWorker::Job::DRAWING) {
        const auto t0 = std::chrono::steady_clock::now();
        artThread->drawn.wait(held, [&] { return job.state == ArtWorker::Job::DONE; });
        waitedForArt += msSince(t0);
        RasterLog::note(pictureName(job.file) + " waited for the art thread");
    }
    return true;
}
}  // namespace

namespace {
bool serves(double kept, double wanted) {
    const double ratio = wanted / kept;
    return ratio <= REUSE_FACTOR && ratio >= 1 / REUSE_FACTOR;
}

struct Queued {
    SvgArtPtr art;
    double scale;
    uint64_t queuedIn;  // the frame it was queued in
    // Of all pictures' uses, the one it was asked for at: a picture made in bands, whole frames
    // later, counts as used from then, not as newer than what was shown meanwhile.
    uint64_t askedAt;
    // A large picture is made a band at a time; what is drawn of it waits here, and joins the
    // picture's rasters only once whole.
    std::unique_ptr<SvgArt::Partial> partial;
    // With an art thread: the entry handed to it.
    std::shared_ptr<ArtWorker::Job> job;
};
// Frames makeQueuedArt has run in. What a frame queues waits for the next: the frame that queues
// (a tap that starts a loading screen, say) has its own new things to show.
uint64_t queueFrames = 0;
std::deque<Queued>& queue() {
    static auto* q = new std::deque<Queued>;  // outlives pictures freed at exit
    return *q;
}
// The part made of `art` ahead that serves `scale`, taken from its queue entry (which then finds
// the picture made and goes).
std::unique_ptr<SvgArt::Partial> takePartial(const SvgArt* art, double scale) {
    for (Queued& q : queue())
        if (q.art.get() == art && q.partial && serves(q.partial->scale, scale)) return std::move(q.partial);
    return nullptr;
}
// The same for a picture handed to the art thread.
std::shared_ptr<ArtWorker::Job> takeJob(const SvgArt* art, double scale) {
    for (Queued& q : queue())
        if (q.art.get() == art && q.job && serves(q.job->scale, scale)) return std::move(q.job);
    return nullptr;
}

void forgetJob(ArtWorker::Job& job);
// Takes queue entries for which `gone` holds out of the queue; what the art thread has of them it
// drops.
template <class Gone>
void forgetQueued(Gone&& gone) {
    for (Queued& q : queue())
        if (q.job && gone(q)) forgetJob(*q.job);
    std::erase_if(queue(), gone);
}
}  // namespace

SvgArt::SvgArt() { allArt().insert(this); }

SvgArt::~SvgArt() {
    allArt().erase(this);
    const size_t bytes = cachedBytes();
    keptTotal -= bytes;
    if (unused_) unusedTotal -= bytes;
}

size_t SvgArt::keptBytes() { return keptTotal; }

size_t SvgArt::unusedBytes() { return unusedTotal; }

size_t SvgArt::partialCount() { return Partial::alive; }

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
    // Made ahead for what was to show it, it is of no use now: nothing shows or holds it (a page
    // the player did not open, say), so the frames ahead do not make it.
    forgetQueued([this](const Queued& q) { return q.art.get() == this; });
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
    // What was drawn of it ahead goes with it: made again from the start if still wanted.
    for (Queued& q : queue())
        if (q.art.get() == this) q.partial.reset();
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
    handle_ = std::make_shared<Handle>();
    handle_->handle = h;
    return true;
}

std::shared_ptr<SvgArt> SvgArt::placeholder(double size) {
    std::shared_ptr<SvgArt> art(new SvgArt());
    art->rect_ = {-size / 2, -size / 2, size, size};
    return art;
}

uint64_t SvgArt::rasterisations() { return rasterCount.load(); }

double SvgArt::rasterScale(double scale) const {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    return std::min(scale, MAX_RASTER_SIDE / std::max({rect_.width, rect_.height, 1.0}));
}

SvgArt::Cached* SvgArt::keptFor(double scale) {
    Cached* best = nullptr;
    double bestDistance = 0;
    for (auto& c : cache_) {
        if (!serves(c.scale, scale)) continue;
        const double distance = std::abs(std::log(scale / c.scale));
        if (!best || distance < bestDistance) best = &c, bestDistance = distance;
    }
    return best;
}

namespace {
std::deque<std::weak_ptr<const Image>> madeRasters;  // since takeMadeRasters() last took them
}  // namespace

std::vector<std::weak_ptr<const Image>> takeMadeRasters() {
    std::vector<std::weak_ptr<const Image>> taken(madeRasters.begin(), madeRasters.end());
    madeRasters.clear();
    return taken;
}

SvgArt::Cached& SvgArt::keep(double scale, ImagePtr made, uint64_t lastUse) {
    if (cache_.size() >= KEPT_RASTERS) {
        auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                       [](const Cached& a, const Cached& b) { return a.lastUse < b.lastUse; });
        dropRaster(static_cast<size_t>(oldest - cache_.begin()));  // others stay: the document too
    }
    if (madeRasters.size() >= MADE_NOTED) madeRasters.pop_front();
    madeRasters.push_back(made);
    keptTotal += bytesOf(made);
    if (unused_) unusedTotal += bytesOf(made);
    // Made now, so it is on show and stays through the trim.
    cache_.push_back({scale, std::move(made), lastUse ? lastUse : ++useClock, clockNow()});
    trimKept();
    return cache_.back();
}

ImagePtr SvgArt::raster(double scale) {
    scale = rasterScale(scale);
    Cached* best = keptFor(scale);
    if (!best) {
        // Part made ahead is finished now rather than thrown away: what shows is always whole.
        if (auto begun = takePartial(this, scale)) {
            drawBand(*begun, begun->img->height);
            best = &keep(begun->scale, finishRaster(*begun));
        } else if (auto job = takeJob(this, scale)) {
            // Handed to the art thread: waited for if it is drawing it, made here if not begun.
            if (!claimJob(*job)) {
                job->part = newPartial(job->scale, job->width, job->height);
                drawBand(*job->part, job->height);
            }
            best = &keep(job->part->scale, finishRaster(*job->part));
        } else {
            best = &keep(scale, rasterise(scale));
        }
    }
    best->lastUse = ++useClock;
    best->shownAt = clockNow();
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
    auto p = beginRaster(scale);
    drawBand(*p, p->img->height);
    return finishRaster(*p);
}

std::pair<int, int> SvgArt::startRaster(double scale) {
    ++rasterCount;
    if (ok_) parse();  // read again if it was dropped while unused
    return {pixelsFor(rect_.width, scale), pixelsFor(rect_.height, scale)};
}

std::unique_ptr<SvgArt::Partial> SvgArt::beginRaster(double scale) {
    const auto [width, height] = startRaster(scale);
    return newPartial(scale, width, height);
}

void SvgArt::drawBand(Partial& p, int rows) {
    const int y0 = p.drawn;
    drawRows(p, rows, ok_ ? handle_.get() : nullptr, rect_, file_);
    const int y1 = p.drawn;
    if (y0 >= y1 || !RasterLog::open()) return;
    char at[64];
    if (y0 == 0 && y1 == p.img->height) std::snprintf(at, sizeof at, " x%.3g", p.scale);
    else std::snprintf(at, sizeof at, " x%.3g rows %d-%d of %d", p.scale, y0, y1, p.img->height);
    RasterLog::note(pictureName(file_) + at);
}

ImagePtr SvgArt::finishRaster(Partial& p) {
    cairo_surface_destroy(std::exchange(p.surf, nullptr));
    p.img->opaque = p.opaque;
    p.img->id = Image::newId();
    return std::move(p.img);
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
    walkArt(root, world, [](const SvgArtPtr& art, double scale) {
        queue().push_back({art, scale, queueFrames, useClock, nullptr, nullptr});
    });
}

void prepareArtSoon(const SvgArtPtr& art, const Matrix& world) {
    const double scale = drawnScaleOf(world);
    if (!art || scale < 1e-4) return;
    if (collecting) collecting->add(art);
    queue().push_back({art, scale, queueFrames, useClock, nullptr, nullptr});
}

namespace {
// What queued pieces cost, to tell before one whether it fits in what is left of a frame's budget:
// a fixed part (setting up, reading through the whole document) and a part per pixel, learnt from
// the pieces made, starting from a cautious guess. A band of a picture goes by what its last band
// cost per row.
constexpr double PIECE_MS = 0.15;
double msPerPixel = 1e-5;
constexpr double LEARN = 0.25;
double estimateMs(double pixels) { return PIECE_MS + pixels * msPerPixel; }
void learn(double pixels, double ms) {
    if (pixels < 1) return;
    msPerPixel += LEARN * (std::max(0.0, ms - PIECE_MS) / pixels - msPerPixel);
}
// With the art thread running: no more handed over than this at a time, so that it holds little
// more than it is about to draw (a round's queue may hold forty pictures): a million pixels is
// about what it draws in a frame's time (a large picture's band of 96,000 pixels takes 1 to 2 ms).
constexpr size_t HANDED_JOBS = 8;
constexpr double HANDED_PIXELS = 1024.0 * 1024;

}  // namespace

// What the art thread has drawn joins its pictures' rasters; what is queued is handed to it, oldest
// first.
bool ArtWorker::takeAndHand() {
    auto& q = queue();
    ++queueFrames;
    size_t handed = 0;
    double pixels = 0;
    for (size_t i = 0; i < q.size();) {
        if (!q[i].job) {
            ++i;
            continue;
        }
        if (!artThread->done(*q[i].job)) {
            ++handed;
            pixels += q[i].job->pixels();
            ++i;
            continue;
        }
        const auto job = std::move(q[i].job);
        const SvgArtPtr art = q[i].art;  // the entry may hold the last reference
        const uint64_t askedAt = q[i].askedAt;
        q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
        if (!job->dropped && !art->keptFor(job->scale)) art->keep(job->scale, art->finishRaster(*job->part), askedAt);
    }
    for (size_t i = 0; i < q.size() && handed < HANDED_JOBS && pixels < HANDED_PIXELS;) {
        Queued& next = q[i];
        if (next.job) {
            ++i;
            continue;
        }
        const double scale = next.art->rasterScale(next.scale);
        if (next.art->keptFor(scale)) {  // made since it was queued
            q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        next.job = handOver(*next.art, scale);
        ++handed;
        pixels += next.job->pixels();
        ++i;
    }
    return !q.empty();
}

bool makeQueuedArt(double budgetMs) {
    if (artThread) return ArtWorker::takeAndHand();
    auto& q = queue();
    const auto start = std::chrono::steady_clock::now();
    const uint64_t frame = queueFrames++;
    bool made = false;
    while (!q.empty() && q.front().queuedIn < frame) {
        Queued& next = q.front();
        const SvgArtPtr art = next.art;  // the entry may hold the last reference
        const double scale = art->rasterScale(next.scale);
        if (art->keptFor(scale)) {  // made since it was queued
            q.pop_front();
            continue;
        }
        const Rectangle& r = art->rect();
        const double width = pixelsFor(r.width, scale), height = pixelsFor(r.height, scale);
        const bool banded = width * height > BAND_PIXELS * 1.5;
        // The next piece: the whole picture, or its next band.
        const int rows = banded ? bandRows(width) : 0;
        double estimate = estimateMs(banded ? rows * width : width * height);
        if (next.partial && next.partial->drawn > 0) estimate = next.partial->lastRowMs * rows;
        // One piece a frame whatever it costs, so the queue always moves; more while they fit.
        if (made && msSince(start) + estimate > budgetMs) break;
        const auto t0 = std::chrono::steady_clock::now();
        made = true;
        if (!banded) {
            const double wanted = next.scale;
            q.pop_front();
            art->raster(wanted);
            learn(width * height, msSince(t0));
            continue;
        }
        if (!next.partial) next.partial = art->beginRaster(scale);
        SvgArt::Partial& part = *next.partial;
        const int before = part.drawn;
        art->drawBand(part, rows);
        const double ms = msSince(t0);
        if (part.drawn > before) part.lastRowMs = ms / (part.drawn - before);
        learn((part.drawn - before) * width, ms);
        if (part.done()) {
            auto whole = std::move(next.partial);
            const uint64_t askedAt = next.askedAt;
            q.pop_front();
            art->keep(whole->scale, art->finishRaster(*whole), askedAt);
        }
    }
    return !q.empty();
}

size_t queuedArt() { return queue().size(); }

void dropQueuedArt() {
    forgetQueued([](const Queued&) { return true; });
}

std::shared_ptr<ArtWorker::Job> ArtWorker::handOver(SvgArt& art, double scale) {
    auto job = std::make_shared<Job>();
    std::tie(job->width, job->height) = art.startRaster(scale);
    job->doc = art.ok_ ? art.handle_ : nullptr;
    job->rect = art.rect_;
    job->file = art.file_;
    job->scale = scale;
    artThread->hand(job);
    return job;
}

ArtWorker::ArtWorker() : impl_(std::make_unique<Impl>()) {
    if (artThread) throw std::logic_error("engine: one art thread at a time");
    artThread = impl_.get();
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

ArtWorker::~ArtWorker() {
    {
        std::lock_guard held(impl_->lock);
        impl_->stopping = true;
        impl_->waiting.clear();
        if (impl_->current) impl_->current->dropped = true;
    }
    impl_->handed.notify_all();
    impl_->thread.join();
    artThread = nullptr;
    // What was handed over and not taken back is made in the frames again, from the start.
    for (Queued& q : queue()) q.job.reset();
}

double ArtWorker::waitedMs() { return waitedForArt; }

bool ArtWorker::waitIdle(double ms) {
    if (!artThread) return true;
    std::unique_lock held(artThread->lock);
    auto idle = [] { return artThread->waiting.empty() && !artThread->current; };
    if (ms <= 0) return idle();
    return artThread->drawn.wait_for(held, std::chrono::duration<double, std::milli>(ms), idle);
}

}  // namespace engine
