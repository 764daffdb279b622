#pragma once
// Filled vector shapes: rectangles, rounded rectangles, circles and ellipses.
#include <engine/Geometry.h>
#include <engine/Render.h>

#include <cstdint>
#include <vector>

namespace engine {

class Graphics {
public:
    void beginFill(uint32_t rgb, double alpha = 1.0) {
        fillColor_ = rgb;
        fillAlpha_ = alpha;
        filling_ = true;
    }
    void endFill() { filling_ = false; }
    void drawRect(double x, double y, double w, double h);
    // ellipseW/ellipseH: the corner ellipse's full width and height.
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double cx, double cy, double radius);
    void drawEllipse(double x, double y, double w, double h);
    // A filled convex polygon in local coordinates.
    void drawPolygon(const std::vector<Point>& points);
    void clear() { shapes_.clear(); }

    bool empty() const { return shapes_.empty(); }
    Rectangle bounds() const;
    bool hits(double lx, double ly) const;
    void render(RenderContext& ctx, const Matrix& world, double alpha) const;

private:
    struct Filled {
        std::vector<Point> points;  // convex outline, local space
        Rectangle box;
        uint32_t rgb;
        double alpha;
    };
    void add(std::vector<Point> pts);
    std::vector<Filled> shapes_;
    uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    bool filling_ = false;
};

}  // namespace engine
