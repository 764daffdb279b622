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
Rectangle boundsOf(const std::vector<Point>& pts) {
    if (pts.empty()) return {};
    double x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
// Parts larger together than this share of the stage are drawn as a whole frame: little is left to
// save. Past MOST_PARTS the nearest parts join.
constexpr double MOST_OF_THE_STAGE = 0.5;
constexpr size_t MOST_PARTS = 4;
double area(const Rectangle& r) { return r.isEmpty() ? 0 : r.width * r.height; }
// Joins parts that touch, until none do.
void joinTouching(std::vector<Rectangle>& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].intersects(parts[j])) {
                parts[i] = parts[i].united(parts[j]);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                j = i;  // what grew may touch those checked before
            }
}
// Past MOST_PARTS, the two parts whose join adds the least become one, until there are so many.
void keepFew(std::vector<Rectangle>& parts) {
    while (parts.size() > MOST_PARTS) {
        size_t bi = 0, bj = 1;
        double least = -1;
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const double grows = area(parts[i].united(parts[j])) - area(parts[i]) - area(parts[j]);
                if (least < 0 || grows < least) least = grows, bi = i, bj = j;
            }
        parts[bi] = parts[bi].united(parts[bj]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bj));
        joinTouching(parts);
    }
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
    op.bounds = boundsOf(stagePoints);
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
    op.bounds = world.apply(dest);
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
    changed_.clear();
    if (!dirty_ && outputScale == shownScale_) changed_ = changedParts(stage);
    dirty_ = false;
    shownScale_ = outputScale;
    shown_.swap(ops_);
    ++drawn_;
    return true;
}

std::vector<Rectangle> FrameRecorder::changedParts(const Stage& stage) const {
    // The frames share a run of calls at the start and one at the end; what lies between differs.
    // Pixels outside everything those differing calls paint, in either frame, come out the same.
    // (A call alike in both that lies between is drawn again where it falls inside a part.)
    const size_t n = ops_.size(), m = shown_.size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && ops_[head] == shown_[head]) ++head;
    while (tail < n - head && tail < m - head && ops_[n - 1 - tail] == shown_[m - 1 - tail]) ++tail;
    std::vector<Rectangle> parts;
    const Rectangle onStage{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    for (const auto* ops : {&ops_, &shown_}) {
        for (size_t i = head; i + tail < ops->size(); ++i) {
            // Frames of as many calls line up call by call: those alike in between change nothing.
            if (n == m && ops_[i] == shown_[i]) continue;
            const Op& op = (*ops)[i];
            // A clip that comes or goes changes what every later call paints.
            if (op.kind == Op::PushClip || op.kind == Op::PopClip) return {};
            if (!op.bounds.intersects(onStage)) continue;
            // Whole pixels, and one more round them for the edges a filtered picture smooths.
            const double x0 = std::max(0.0, std::floor(op.bounds.x) - 1);
            const double y0 = std::max(0.0, std::floor(op.bounds.y) - 1);
            const double x1 = std::min(onStage.width, std::ceil(op.bounds.right()) + 1);
            const double y1 = std::min(onStage.height, std::ceil(op.bounds.bottom()) + 1);
            parts.push_back({x0, y0, x1 - x0, y1 - y0});
            joinTouching(parts);
            // Kept few as they come, so a frame where many things move apart costs no more than
            // a walk of its calls.
            keepFew(parts);
        }
    }
    // What differs paints nothing on the stage: a part of one pixel, drawn as it was.
    if (parts.empty()) return {{0, 0, 1, 1}};
    double total = 0;
    for (const auto& p : parts) total += area(p);
    if (total > MOST_OF_THE_STAGE * area(onStage)) return {};
    return parts;
}

void FrameRecorder::replay(RenderContext& target, const Rectangle* part) const {
    for (const auto& op : shown_) {
        switch (op.kind) {
            case Op::Fill:
                if (!part || op.bounds.intersects(*part)) target.fillConvex(op.points, op.rgb, op.alpha);
                break;
            case Op::Image:
                if (!part || op.bounds.intersects(*part)) target.drawImage(op.image, op.rect, op.world, op.alpha);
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
