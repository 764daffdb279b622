#include <engine/FrameRecorder.h>
#include <engine/Stage.h>

namespace engine {

namespace {
bool sameRect(const Rectangle& a, const Rectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
}  // namespace

bool FrameRecorder::Op::operator==(const Op& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Fill:
            if (rgb != o.rgb || alpha != o.alpha || points.size() != o.points.size()) return false;
            for (size_t i = 0; i < points.size(); ++i)
                if (points[i].x != o.points[i].x || points[i].y != o.points[i].y) return false;
            return true;
        case Image:
            return imageId == o.imageId && alpha == o.alpha && sameRect(rect, o.rect) && sameMatrix(world, o.world);
        case PushClip:
            return sameRect(rect, o.rect);
        case PopClip:
            return true;
    }
    return false;
}

void FrameRecorder::fillConvex(const std::vector<Point>& stagePoints, uint32_t rgb, double alpha) {
    Op op;
    op.kind = Op::Fill;
    op.rgb = rgb;
    op.alpha = alpha;
    op.points = stagePoints;
    ops_.push_back(std::move(op));
}

void FrameRecorder::drawImage(const ImagePtr& image, const Rectangle& dest, const Matrix& world, double alpha) {
    Op op;
    op.kind = Op::Image;
    op.image = image;
    op.imageId = image ? image->id : 0;
    op.rect = dest;
    op.world = world;
    op.alpha = alpha;
    ops_.push_back(std::move(op));
}

void FrameRecorder::pushClip(const Rectangle& stageRect) {
    Op op;
    op.kind = Op::PushClip;
    op.rect = stageRect;
    ops_.push_back(std::move(op));
}

void FrameRecorder::popClip() {
    Op op;
    op.kind = Op::PopClip;
    ops_.push_back(std::move(op));
}

bool FrameRecorder::record(Stage& stage, double outputScale) {
    ops_.clear();
    scale_ = outputScale;
    stage.renderAll(*this);
    if (!dirty_ && outputScale == shownScale_ && ops_ == shown_) {
        ++skipped_;
        return false;
    }
    dirty_ = false;
    shownScale_ = outputScale;
    shown_.swap(ops_);
    ++drawn_;
    return true;
}

void FrameRecorder::replay(RenderContext& target) const {
    for (const auto& op : shown_) {
        switch (op.kind) {
            case Op::Fill:
                target.fillConvex(op.points, op.rgb, op.alpha);
                break;
            case Op::Image:
                target.drawImage(op.image, op.rect, op.world, op.alpha);
                break;
            case Op::PushClip:
                target.pushClip(op.rect);
                break;
            case Op::PopClip:
                target.popClip();
                break;
        }
    }
}

}  // namespace engine
