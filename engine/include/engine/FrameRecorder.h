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
        replay(target);
        return true;
    }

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

    std::vector<Op> ops_, shown_;
    double scale_ = 1.0, shownScale_ = -1.0;
    bool dirty_ = true;
    uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace engine
