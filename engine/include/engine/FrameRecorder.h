#pragma once
// Keeps a still stage from being drawn again. Each frame the tree is first walked into a list of the
// drawing calls it would make (no pixels); only when that list differs from the last one drawn, or a
// redraw is asked for (the window was exposed, resized or refocused), is it replayed into the real
// context and presented. A still start screen then costs one walk of the tree a frame.
// On a target that keeps its pixels from one frame to the next (the software window's surface), a
// frame that changed in one place can be drawn there only: a sparkle then costs its own few pixels,
// not the whole screen again.
#include <engine/Render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Stage;

class FrameRecorder : public RenderContext {
public:
    // The next frame is drawn whatever it holds (the output was lost or changed size).
    void invalidate() { dirty_ = true; }

    // With `on`, frames are drawn in part where they can be: the target must keep what it showed.
    // The part is cleared to `background` (0xRRGGBB) before it is drawn again.
    void setPartialRedraw(bool on, uint32_t background = 0) {
        partial_ = on;
        background_ = background;
        dirty_ = true;
    }

    // Walks `stage` and, when the frame differs from the one last drawn (or after invalidate()),
    // replays it into `target` and answers true: in full after `begin` (the target's own start of a
    // frame: its clear, its upkeep), or with partial redraw inside drawnArea() only. `target`'s output
    // scale is the one the art is rasterised for.
    template <class Begin>
    bool draw(Stage& stage, RenderContext& target, Begin&& begin) {
        if (!record(stage, target.outputScale())) return false;
        if (!area_) begin();
        replay(target);
        return true;
    }
    // The stage area the last frame drawn was drawn in, in whole pixels; empty when it was drawn in full.
    const std::optional<Rectangle>& drawnArea() const { return area_; }
    // A full frame at least this often among the frames drawn, so the target's upkeep in `begin` runs.
    static constexpr int PARTIAL_FRAMES_MAX = 60;

    // Frames drawn and frames skipped so far (for the log and the tests).
    uint64_t drawn() const { return drawn_; }
    uint64_t skipped() const { return skipped_; }

    // ---- RenderContext: recording ----
    void fillConvex(const std::vector<Point>& stagePoints, uint32_t rgb, double alpha) override;
    void drawImage(const ImagePtr& image, const Rectangle& dest, const Matrix& world, double alpha) override;
    void pushClip(const Rectangle& stageRect) override;
    void popClip() override;
    double outputScale() const override { return scale_; }

private:
    struct Op {
        enum Kind : uint8_t { Fill, Image, PushClip, PopClip } kind = Fill;
        uint32_t rgb = 0;
        double alpha = 0;
        Rectangle rect;  // the image's dest, or the clip
        Matrix world;
        ImagePtr image;
        uint64_t imageId = 0;
        std::vector<Point> points;
        bool operator==(const Op& o) const;
    };
    // Records the frame; true when it must be drawn.
    bool record(Stage& stage, double outputScale);
    void replay(RenderContext& target) const;
    // What differs between the frame shown and the one recorded, or nothing when the whole frame
    // must be drawn (a clip that came, went or changed).
    static std::optional<Rectangle> changedArea(const std::vector<Op>& before, const std::vector<Op>& after);

    std::vector<Op> ops_, shown_;
    double scale_ = 1.0, shownScale_ = -1.0;
    bool dirty_ = true;
    bool partial_ = false;
    uint32_t background_ = 0;
    std::optional<Rectangle> area_;
    int partialInARow_ = 0;
    uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace engine
