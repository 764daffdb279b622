#pragma once
// Keeps a still stage from being drawn again. Each frame the tree is first walked into a list of the
// drawing calls it would make (no pixels); only when that list differs from the last one drawn, or a
// redraw is asked for (the window was exposed, resized or refocused), is it replayed into the real
// context and presented. A still start screen then costs one walk of the tree a frame.
#include <engine/Render.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Stage;

class FrameRecorder : public RenderContext {
public:
    // The next frame is drawn whatever it holds (the output was lost or changed size).
    void invalidate() { dirty_ = true; }

    // Walks `stage` and, when the frame differs from the one last drawn (or after invalidate()),
    // calls `begin`, replays the frame into `target` and answers true. `target`'s output scale is the
    // one the art is rasterised for.
    template <class Begin>
    bool draw(Stage& stage, RenderContext& target, Begin&& begin) {
        if (!record(stage, target.outputScale())) return false;
        begin();
        replay(target, nullptr);
        return true;
    }

    // As draw(), for a target that keeps its pixels from one frame to the next (a software surface).
    // A frame that differs from the one last drawn only in parts of the stage (a sparkle on a heart
    // under a dimmed pop-up; a banner zooming in while a clock ticks) is drawn only there, part by
    // part: `begin(part)` gets each part in stage pixels before it is drawn, and must clear it and
    // clip the target to it until the next begin; it gets null when the whole stage is to be
    // cleared and drawn.
    template <class Begin>
    bool drawChanges(Stage& stage, RenderContext& target, Begin&& begin) {
        if (!record(stage, target.outputScale())) return false;
        if (changed_.empty()) {
            begin(nullptr);
            replay(target, nullptr);
        }
        for (const Rectangle& part : changed_) {
            begin(&part);
            replay(target, &part);
        }
        return true;
    }

    // The parts the last frame drawChanges() drew was drawn in, in stage pixels; empty when it was
    // drawn whole.
    const std::vector<Rectangle>& drawnParts() const { return changed_; }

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
        Rectangle bounds;  // what it may paint, in stage pixels (fills and images)
        bool operator==(const Op& o) const;
    };
    // Records the frame; true when it must be drawn.
    bool record(Stage& stage, double outputScale);
    // The parts where this frame's pixels may differ from the last one drawn, or none when the
    // whole frame is to be drawn.
    std::vector<Rectangle> changedParts(const Stage& stage) const;
    // Replays the frame; with `part`, only what paints inside it.
    void replay(RenderContext& target, const Rectangle* part) const;

    std::vector<Op> ops_, shown_;
    std::vector<Rectangle> changed_;
    double scale_ = 1.0, shownScale_ = -1.0;
    bool dirty_ = true;
    uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace engine
