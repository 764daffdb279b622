#include <engine/FrameRecorder.h>
#include <engine/Stage.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool sameRect(const Rectangle& a, const Rectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
// Round outward to whole pixels, with a pixel more on each side for the edges' smoothing.
Rectangle pixelBox(double l, double t, double r, double b) {
    l = std::floor(l) - 1, t = std::floor(t) - 1, r = std::ceil(r) + 1, b = std::ceil(b) + 1;
    return {l, t, r - l, b - t};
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

std::optional<Rectangle> FrameRecorder::changedArea(const std::vector<Op>& before, const std::vector<Op>& after) {
    // What both frames begin and end with is the same; only the ops between can differ. Outside
    // all of those ops' boxes, old and new, every pixel comes from the same ops as before.
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    Rectangle area;
    for (const auto* ops : {&before, &after}) {
        for (size_t i = head; i + tail < ops->size(); ++i) {
            const Op& op = (*ops)[i];
            double l = 0, t = 0, r = 0, b = 0;
            if (op.kind == Op::Fill) {
                if (op.points.empty()) continue;
                l = r = op.points[0].x, t = b = op.points[0].y;
                for (const Point& p : op.points)
                    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
            } else if (op.kind == Op::Image) {
                const Point c[4] = {op.world.apply(op.rect.x, op.rect.y), op.world.apply(op.rect.right(), op.rect.y),
                                    op.world.apply(op.rect.x, op.rect.bottom()),
                                    op.world.apply(op.rect.right(), op.rect.bottom())};
                l = r = c[0].x, t = b = c[0].y;
                for (const Point& p : c)
                    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
            } else {
                // A clip that changed changes what everything under it shows, up to its pop.
                return std::nullopt;
            }
            area = area.united(pixelBox(l, t, r, b));
        }
    }
    if (area.isEmpty()) return std::nullopt;  // nothing with an area changed: drawn in full, as ever
    return area;
}

bool FrameRecorder::record(Stage& stage, double outputScale) {
    ops_.clear();
    scale_ = outputScale;
    stage.renderAll(*this);
    if (!dirty_ && outputScale == shownScale_ && ops_ == shown_) {
        ++skipped_;
        return false;
    }
    area_.reset();
    if (partial_ && !dirty_ && outputScale == shownScale_ && partialInARow_ < PARTIAL_FRAMES_MAX)
        area_ = changedArea(shown_, ops_);
    partialInARow_ = area_ ? partialInARow_ + 1 : 0;
    dirty_ = false;
    shownScale_ = outputScale;
    shown_.swap(ops_);
    ++drawn_;
    return true;
}

void FrameRecorder::replay(RenderContext& target) const {
    if (area_) {
        const Rectangle& a = *area_;
        target.pushClip(a);
        target.fillConvex({{a.x, a.y}, {a.right(), a.y}, {a.right(), a.bottom()}, {a.x, a.bottom()}}, background_, 1);
    }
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
    if (area_) target.popClip();
}

}  // namespace engine
