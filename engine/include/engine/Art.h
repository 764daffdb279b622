#pragma once
// SVG pictures of the asset library and the leaf display object that shows them. A picture is
// parsed when loaded (and read again only if shown after it fell out of use), rasterised at the
// scale it is shown at and the raster shared by every instance; it is rasterised again only when
// the shown scale moves more than a quarter away from every raster it keeps. Presses hit only
// where the raster has paint.
#include <engine/DisplayObject.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SvgArt {
public:
    // Parses the file. A missing or broken file gives art that draws the placeholder (a magenta box
    // with a cross) and reports the problem once on stderr.
    static std::shared_ptr<SvgArt> load(const std::filesystem::path& file);
    // The placeholder picture for a missing symbol or file: `size` x `size` units centred on 0, 0.
    static std::shared_ptr<SvgArt> placeholder(double size = 100);
    ~SvgArt();
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    // The picture's extent in its own units: the SVG's viewBox (so a viewBox of "-50 -50 100 100"
    // puts the registration point at the centre), else 0, 0, width, height.
    const Rectangle& rect() const { return rect_; }
    bool ok() const { return ok_; }
    const std::filesystem::path& file() const { return file_; }

    // Pixels for showing the picture at `scale` output pixels per unit; a kept raster within 25 %
    // of it is reused.
    ImagePtr raster(double scale);
    // The scale of the raster `raster()` last returned (1 before any).
    double lastScale() const { return lastScale_; }

    // How many rasters have been made since start (all pictures), for tests and benchmarks.
    static uint64_t rasterisations();

    // Rasters of every picture together are kept up to this many bytes: past it, those least
    // recently shown go first (made again if shown again), so the art of rounds played long ago
    // does not stay in memory. A raster shown within the last KEEP_SHOWN_MS of the clock stays
    // whatever the total, so a screen never loses the art it is showing.
    static constexpr size_t KEPT_BYTES = size_t{24} << 20;
    static constexpr int64_t KEEP_SHOWN_MS = 2000;
    static size_t keptBytes();
    // Rasters of pictures that no display object shows any more (a round's art once the round is
    // gone, the frames of an animation between its loops) are kept only up to this many bytes of
    // the total, least recently shown going first (those shown within KEEP_SHOWN_MS stay); such a
    // picture left with no raster drops its parsed document too, and reads its file again when
    // shown again.
    static constexpr size_t UNUSED_BYTES = size_t{6} << 20;
    static size_t unusedBytes();
    // Pictures whose parsed document is held (all pictures, for tests and benchmarks).
    static size_t parsedCount();
    // Pictures being made band by band now (all pictures, for tests).
    static size_t partialCount();
    // How many display objects show the picture now.
    int users() const { return users_; }

    struct Handle;
    // A raster being made band by band (a large picture made ahead over several frames).
    struct Partial;

private:
    friend class ArtPicture;
    friend class ArtHold;
    friend bool makeQueuedArt(double budgetMs);
    friend class ArtWorker;
    SvgArt();
    void addUser();
    void dropUser();
    void dropRaster(size_t index);
    void dropDocument();
    bool parse();
    struct Cached {
        double scale;
        ImagePtr image;
        uint64_t lastUse;  // of all pictures' rasters, in order
        int64_t shownAt;   // clock time of the last use
    };
    static void trimKept();
    // The scale a raster for `scale` is made at (bounded in size), and the kept raster that
    // serves it, if any.
    double rasterScale(double scale) const;
    Cached* keptFor(double scale);
    // Keeps `made`, made at `scale`, as one of the picture's rasters, last used now or at `lastUse`
    // (of all pictures' uses) when given.
    Cached& keep(double scale, ImagePtr made, uint64_t lastUse = 0);
    ImagePtr rasterise(double scale);
    // Rasterising in steps: begun (the document read again if it was dropped), its rows drawn
    // band by band, then finished into the image (which only then counts as a raster).
    std::unique_ptr<Partial> beginRaster(double scale);
    // Counts a raster begun at `scale` and reads the document again if it was dropped; how many
    // pixels wide and high it is.
    std::pair<int, int> startRaster(double scale);
    void drawBand(Partial& p, int rows);
    ImagePtr finishRaster(Partial& p);
    size_t cachedBytes() const;
    std::filesystem::path file_;
    // Shared with the art thread while it draws from it (ArtWorker).
    std::shared_ptr<Handle> handle_;
    Rectangle rect_{0, 0, 100, 100};
    bool ok_ = false;
    std::vector<Cached> cache_;
    double lastScale_ = 1;
    int users_ = 0;
    // Shown by display objects once and by none now: its rasters count as unused.
    bool unused_ = false;
};

using SvgArtPtr = std::shared_ptr<SvgArt>;

// While one is open, every picture made (an SVG raster, with its file and scale, or a text raster,
// with its words) is named in it: the benchmarks say what a slow frame had to make.
class RasterLog {
public:
    RasterLog();
    ~RasterLog();
    RasterLog(const RasterLog&) = delete;
    RasterLog& operator=(const RasterLog&) = delete;
    // What was made since the last take, in order.
    std::vector<std::string> take();
    // Called where pictures are made; does nothing while no log is open.
    static bool open();
    static void note(std::string what);

private:
    RasterLog* outer_;
    std::vector<std::string> made_;
};

// Makes, without drawing, the rasters `root` and what it holds would be drawn with were it drawn
// through `world` (stage space) at the output scale frames are drawn at: content about to come
// into view (a page sliding in, say) then shows on its first frame without rasterising in it.
// What drawing skips (hidden objects, masks, clear objects) is skipped here too. While an
// ArtHold::Collect is open, every picture prepared goes into its hold.
void prepareArt(const DisplayObject& root, const Matrix& world);

// The same, made over the coming frames instead of at once: what prepareArt would make of `root`
// is noted now (and held by an open ArtHold::Collect's hold at once) and rasterised a little each
// frame, within QUEUE_FRAME_MS of it (makeQueuedArt), by the runtime's frame loop. For what shows in a
// while (the screen after a change, the round after its loading screen), so that no frame makes it
// all. Whatever is shown before its turn is rasterised by its frame as usual.
void prepareArtSoon(const DisplayObject& root, const Matrix& world);
// The same for one picture shown through `world`.
void prepareArtSoon(const SvgArtPtr& art, const Matrix& world);
// Rasterises queued pictures, oldest first, within `budgetMs` of wall time: a piece is made only
// when what it is likely to cost (from its pixels and what earlier pieces cost) fits in what is
// left, but one piece at least when any is queued. A picture of over one and a half BAND_PIXELS is
// made in bands of about BAND_PIXELS, one a piece; it joins the picture's rasters once whole, and
// a picture shown (or hit-tested) before then is finished at once. True while some are left. The
// frame loop calls it with QUEUE_FRAME_MS.
bool makeQueuedArt(double budgetMs);
constexpr double QUEUE_FRAME_MS = 1.5;
constexpr double BAND_PIXELS = 96 * 1024;
// What Library::prepareFamilySoon takes as a large picture.
constexpr double QUEUE_BIG_PIXELS = 256 * 1024;
size_t queuedArt();
void dropQueuedArt();
// The rasters made since the last call (by the queue, the art thread or a frame), oldest first, at
// most MADE_NOTED of them: a renderer that keeps pictures in a form of its own (a texture) can make
// it for these in the frames before they show, rather than in the frame that first shows them.
std::vector<std::weak_ptr<const Image>> takeMadeRasters();
constexpr size_t MADE_NOTED = 64;

// While one lives, the pictures queued to be made ahead are drawn on a thread of its own, not in
// the frames: the frame loop hands them over (makeQueuedArt) and takes back each one drawn, so a
// frame pays for none of the queue however little time it leaves. A picture shown before it is
// ready is waited for when the thread is drawing it, and made by the frame itself when the thread
// has not begun it. Everything else about pictures stays on the frame loop's thread: the thread
// sees only a parsed document (each drawn by one thread at a time) and the pixels it fills. The
// window program runs one; headless runs (the tests) make the queue in the frames, as they always
// did, so what each frame makes stays the same from run to run. At most one lives at a time.
class ArtWorker {
public:
    ArtWorker();
    ~ArtWorker();
    ArtWorker(const ArtWorker&) = delete;
    ArtWorker& operator=(const ArtWorker&) = delete;
    // Wall time the frame loop's thread has waited for the art thread (a picture shown while it
    // was being drawn, or a document both wanted at once), in all, in ms: time a player waits that
    // is no CPU time of the frame loop's.
    static double waitedMs();
    // Waits until the thread has nothing handed over left to draw, or `ms` have gone by; true when
    // it has nothing left. (A headless run pacing its frames as a window's come.)
    static bool waitIdle(double ms);

    struct Job;
    struct Impl;

private:
    friend bool makeQueuedArt(double budgetMs);
    static bool takeAndHand();
    static std::shared_ptr<Job> handOver(SvgArt& art, double scale);
    std::unique_ptr<Impl> impl_;
};
// While one lives, prepareArt queues what it would make, as prepareArtSoon does: code that makes
// a screen's art ready at once can make it ready over the frames ahead instead.
class PrepareLater {
public:
    PrepareLater();
    ~PrepareLater();
    PrepareLater(const PrepareLater&) = delete;
    PrepareLater& operator=(const PrepareLater&) = delete;

private:
    bool outer_;
};

// Pictures made ready for what will come on cue, long after they were prepared (a round's time-up
// and end page, prepared while the round opens from scratch copies nothing shows): while the hold
// lives they count as shown by one more display object, so the limit on unused rasters does not
// take them back before they are needed. Clearing (or dropping) the hold lets them go.
class ArtHold {
public:
    ArtHold() = default;
    ~ArtHold() { clear(); }
    ArtHold(ArtHold&& o) noexcept : held_(std::move(o.held_)) { o.held_.clear(); }
    ArtHold& operator=(ArtHold&& o) noexcept;
    ArtHold(const ArtHold&) = delete;
    ArtHold& operator=(const ArtHold&) = delete;

    // Holds `art` (once, however often it is added).
    void add(const SvgArtPtr& art);
    void clear();
    size_t size() const { return held_.size(); }

    // For its lifetime, prepareArt adds what it prepares to `hold` (the innermost one when nested).
    class Collect {
    public:
        explicit Collect(ArtHold& hold);
        ~Collect();
        Collect(const Collect&) = delete;
        Collect& operator=(const Collect&) = delete;

    private:
        ArtHold* outer_;
    };

private:
    std::vector<SvgArtPtr> held_;
};

// One picture placed in a keyframe: the art and its offset in the clip's space.
struct PictureRef {
    SvgArtPtr art;
    double x = 0;
    double y = 0;
};

// A leaf that shows one or more pictures. Like a Shape, it is never a press target of its own: a
// press on its paint targets its clip.
class ArtPicture : public DisplayObject {
public:
    explicit ArtPicture(std::vector<PictureRef> pictures);
    ~ArtPicture() override;
    ArtPicture(const ArtPicture&) = delete;
    ArtPicture& operator=(const ArtPicture&) = delete;
    const std::vector<PictureRef>& pictures() const { return pictures_; }
    Rectangle localBounds() const override;
    bool hitsLocal(double lx, double ly) const override;
    void render(RenderContext& ctx, const Matrix& world, double alpha) override;

private:
    std::vector<PictureRef> pictures_;
};

}  // namespace engine
