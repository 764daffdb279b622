/*
 * Turns drawing calls into lists of points, each stored with its bounding box and the fill colour
 * and alpha of that moment. Curves become polygons as they are drawn, so bounds, hit tests and
 * rendering work on stored shapes alone. Shapes are kept in drawing order, and both hit testing
 * and rendering treat each one as convex.
 */
#include <engine/Graphics.h>

#include <cmath>

namespace engine {

namespace {
// Points around an ellipse quarter, from angle a0 to a1 (radians).
void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double a0, double a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

// For the square (0,0), (10,0), (10,10), (0,10), the point (5,5) gives a cross product of 50 on
// all four edges, so it is inside; (15,5) gives 50 on the first and -50 on the second, so it is
// outside.
bool insideConvex(const std::vector<Point>& pts, double x, double y) {
    // Works for either winding: the point is on one side of every edge.
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        // A point on an edge's line takes no side there, so the outline itself counts as inside.
        if (std::abs(cross) < 1e-12) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}
}  // namespace

void Graphics::add(std::vector<Point> pts) {
    // Fewer than three points enclose no area, and pts[0] below needs at least one.
    if (!filling_ || pts.size() < 3) return;
    Filled f;
    double l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (auto& p : pts) {
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    f.box = {l, t, r - l, b - t};
    f.points = std::move(pts);
    f.rgb = fillColor_;
    f.alpha = fillAlpha_;
    shapes_.push_back(std::move(f));
}

void Graphics::drawRect(double x, double y, double w, double h) {
    add({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    // Radii stop at half the side, so corners meet but never overlap: a width of 30 with ew 40
    // gives rx 15.
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    std::vector<Point> pts;
    const int steps = 6;
    arc(pts, x + w - rx, y + ry, rx, ry, -M_PI / 2, 0, steps);
    arc(pts, x + w - rx, y + h - ry, rx, ry, 0, M_PI / 2, steps);
    arc(pts, x + rx, y + h - ry, rx, ry, M_PI / 2, M_PI, steps);
    arc(pts, x + rx, y + ry, rx, ry, M_PI, 1.5 * M_PI, steps);
    add(std::move(pts));
}

void Graphics::drawCircle(double cx, double cy, double r) { drawEllipse(cx - r, cy - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    std::vector<Point> pts;
    const double rx = w / 2, ry = h / 2;
    // One step for every two units of the larger radius: 100 gives 50 steps, 10 is raised to 16
    // and 400 is held at 64.
    const int steps = std::clamp(static_cast<int>(std::max(rx, ry) / 2), 16, 64);
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        pts.push_back({x + rx + rx * std::cos(a), y + ry + ry * std::sin(a)});
    }
    add(std::move(pts));
}

void Graphics::drawPolygon(const std::vector<Point>& points) { add(points); }

Rectangle Graphics::bounds() const {
    Rectangle r;
    for (auto& s : shapes_) r = r.united(s.box);
    return r;
}

bool Graphics::hits(double lx, double ly) const {
    // A fill at alpha 0 still takes presses: invisible hit areas are drawn that way.
    for (auto& s : shapes_)
        if (s.box.contains(lx, ly) && insideConvex(s.points, lx, ly)) return true;
    return false;
}

void Graphics::render(RenderContext& ctx, const Matrix& world, double alpha) const {
    std::vector<Point> stagePts;
    for (auto& s : shapes_) {
        const double a = alpha * s.alpha;
        if (a <= 0) continue;
        // One buffer serves all the shapes, so its storage is reused.
        stagePts.clear();
        for (auto& p : s.points) stagePts.push_back(world.apply(p));
        ctx.fillConvex(stagePts, s.rgb, a);
    }
}

}  // namespace engine
