#pragma once
// Draws the display tree with an SDL_Renderer: convex fills and textured quads through
// SDL_RenderGeometry (so any affine transform works), clip rectangles for masks; on a software
// target, with the engine's own blitter, to the same pixels. Works the same on the GPU renderer of
// the window and on the software renderer of headless runs. Textures are kept in the target's
// pixel format, and opaque images are copied without blending: in software the per-pixel
// conversion and blend are most of a frame's cost.
#include <SDL.h>
#include <engine/Render.h>

#include "Blend.h"

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

// The whole pixels `r` touches (its edges rounded outward; an empty size for a negative one).
SDL_Rect pixelsCovering(const Rectangle& r);

class SdlRenderContext : public RenderContext {
public:
    // `targetFormat`: the pixel format drawn into (the offscreen surface's, or the window's).
    explicit SdlRenderContext(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_ARGB8888);
    // The surface a software renderer draws into (the offscreen canvas, or the window's surface
    // this frame): fills and copies, upright, scaled or turned, are then blended straight into it
    // (several times faster than SDL's software renderer, which queues each call and blits scaled
    // and blended copies through temporary surfaces). Null, or a surface of another layout,
    // leaves all drawing to SDL.
    void setSoftwareTarget(SDL_Surface* surface);
    ~SdlRenderContext() override;
    SdlRenderContext(const SdlRenderContext&) = delete;
    SdlRenderContext& operator=(const SdlRenderContext&) = delete;

    // Clears to `rgb` and, every SWEEP_EVERY_FRAMES frames, forgets textures whose images are gone. With `part` (stage
    // pixels), only that part is cleared and the frame's drawing is clipped to it: the rest keeps what the last frame
    // drew there.
    void beginFrame(uint32_t rgb, const Rectangle* part = nullptr);
    // Finishes what the frame left undone (on a software target, the fills still waiting: the
    // clear and opaque fills, where nothing opaque was drawn over them): called before the frame's
    // pixels are shown or read.
    void endFrame();
    void fillConvex(const std::vector<Point>& stagePoints, uint32_t rgb, double alpha) override;
    void drawImage(const ImagePtr& image, const Rectangle& dest, const Matrix& world, double alpha) override;
    void pushClip(const Rectangle& stageRect) override;
    void popClip() override;
    // Makes, within `budgetMs` (one at least when any waits), the textures of the pictures made
    // since the last call (takeMadeRasters): a picture made ahead of its screen is then ready to
    // copy in the frame that first shows it, instead of being converted there. Called between
    // frames, once one has been drawn on a software target.
    // One made so and not drawn within AHEAD_KEPT_MS of `nowMs` is let go (and made again if it
    // shows later): it was made for something not soon to come (the end page of a round with a
    // minute to run, or of one left early), and a texture is as large as its picture. (`nowMs`:
    // SDL's clock; the tests give their own.)
    void makeTexturesAhead(double budgetMs = AHEAD_FRAME_MS, Uint64 nowMs = SDL_GetTicks64());
    static constexpr double AHEAD_FRAME_MS = 1.0;
    static constexpr Uint64 AHEAD_KEPT_MS = 5000;
    SDL_Renderer* renderer() const { return renderer_; }
    size_t cachedTextures() const { return textures_.size(); }
    // Target pixels the clear, opaque fills and opaque upright copies have written, since the
    // context was made: what the frames cost in plain writes, counted rather than timed.
    size_t drawnPixels() const { return drawnPixels_; }

private:
    struct Cached {
        SDL_Texture* texture;  // for SDL's drawing; none on the direct path until SDL draws it
        std::weak_ptr<const Image> image;
        SDL_BlendMode blend;
        const Uint32* pixels = nullptr;  // the picture in the target's layout, on the direct path
        int pitch = 0;                   // in pixels
        // Runs of fully opaque pixels, copied rather than blended: row y's are the [begin, end)
        // pairs from solid[rowStart[y]] to solid[rowStart[y + 1]].
        std::vector<uint32_t> solid, rowStart;
        std::unique_ptr<Uint32[]> own;  // what `pixels` points into
        bool drawn = true;              // false while made ahead and not yet drawn
    };
    // The picture's texture, made now if it has none (finished, if begun between frames).
    Cached* textureFor(const ImagePtr& image);
    // On the direct path: room for `image` in the target's layout, no row converted yet.
    static Cached ownPixels(const ImagePtr& image);
    // Rows [from, to) of `image` converted into `c`'s own pixels, their solid runs found.
    bool convertRows(Cached& c, const Image& image, int from, int to);
    // Off the direct path: a texture of SDL's holding the picture.
    std::optional<Cached> sdlTexture(const ImagePtr& image);
    // A texture of SDL's made of `c`'s own pixels.
    bool giveSdl(Cached& c, int w, int h);
    // A texture of SDL's holding `w` x `h` pixels in the target's layout, `pitch` bytes a row,
    // blended and filtered; null when SDL cannot make it.
    SDL_Texture* staticTexture(const void* pixels, int pitch, int w, int h);
    // A texture begun between frames, its first `rows` rows converted.
    struct Making {
        uint64_t id;
        Cached cached;
        int rows;
    };
    std::optional<Making> making_;
    struct MadeAhead {
        uint64_t id;
        Uint64 at;  // ms
    };
    std::deque<MadeAhead> madeAhead_;  // oldest first
    static constexpr int AHEAD_BAND_PIXELS = 64 * 1024;
    void setBlend(Cached& c, bool opaqueCopy);
    void applyClip();
    // The part of `r` inside the current clip and the target; false when nothing is left.
    bool clipToTarget(SDL_Rect& r) const;
    // On a software target, the clear, opaque fills and opaque upright copies wait for what is
    // drawn next: the part of one that later opaque fills and copies cover (a sky under the road)
    // is never drawn, as it is drawn over anyway. Before a drawing over `drawn` (target pixels;
    // `opaque` when it covers them all), what waits there is drawn first, or loses the part the
    // drawing covers.
    void fillUnder(const SDL_Rect& drawn, bool opaque);
    struct Pending {
        SDL_Rect rect;  // on the target
        Uint32 color;   // a fill's, without `from`
        // A copy's: the picture's pixel for the rect's top left, and the step from row to row (in
        // pixels, less than 0 when the rows are copied from the last).
        const Uint32* from = nullptr;
        int pitch = 0;
        // The same drawing cut down to `q`, a part of its rect.
        Pending part(const SDL_Rect& q) const;
    };
    // `p` to be drawn once the next drawings are known.
    void drawLater(const Pending& p);
    void drawNow(const Pending& p);
    // Appends the solid runs of rows [from, to) (all rows before them done).
    static void findSolidRuns(Cached& c, int w, int from, int to);
    Uint32* rowOf(int y) const;
    void blendRect(const SDL_Rect& r, uint32_t rgb, Uint8 alpha);
    void blendPolygon(const std::vector<Point>& pts, uint32_t rgb, Uint8 alpha);
    // `c` (`w` x `h` pixels) copied with its top left at (x, y); `upsideDown`, its rows from the last.
    void blendCopy(const Cached& c, int w, int h, int x, int y, Uint8 alpha, bool opaqueCopy, bool upsideDown);
    // `c` (`w` x `h` pixels) stretched over `dest`, filtered as SDL filters a linear-scaled copy.
    void blendScaled(const Cached& c, int w, int h, const SDL_Rect& dest, Uint8 alpha, bool opaqueCopy);
    // `c` (`w` x `h` pixels) mapped onto the parallelogram with corners `p0` (its top left), `p1`
    // (top right) and `p3` (bottom left), each pixel the nearest texel, as SDL samples a triangle.
    void blendMapped(const Cached& c, int w, int h, SDL_Point p0, SDL_Point p1, SDL_Point p3, Uint8 alpha);
    SDL_Renderer* renderer_;
    Uint32 format_;
    SDL_Surface* direct_ = nullptr;
    // What direct_ was when it was given: a surface made again after a resize may come back at
    // the same address.
    void* directPixels_ = nullptr;
    int directW_ = 0, directH_ = 0;
    static constexpr size_t MOST_PENDING = 16;
    std::vector<Pending> pending_;  // waiting to be drawn, none overlapping another
    size_t drawnPixels_ = 0;
    std::vector<uint8_t> converted_;
    std::deque<std::weak_ptr<const Image>> ahead_;  // made, their textures not yet
    std::unordered_map<uint64_t, Cached> textures_;
    static constexpr int SWEEP_EVERY_FRAMES = 15;
    int framesSinceSweep_ = SWEEP_EVERY_FRAMES - 1;  // the first frame looks
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> verts_;
    std::vector<Point> corners_;  // a polygon's, placed on whole pixels
    // The taps of `n` target pixels (centres matched), from `first` on, of `dn` spread over `sn` source pixels.
    static void tapsFor(std::vector<Tap>& taps, int first, int n, int dn, int sn);
    std::vector<Tap> columns_, rows_;  // kept from call to call
    // A row of texels a scaled or turned copy has taken, to be blended over the target together
    // (kept from call to call): `n` of them.
    Uint32* texelRow(int n);
    std::vector<Uint32> texelRow_;
};

}  // namespace engine::sdl
