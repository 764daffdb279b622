#include <algorithm>
#include <cmath>

#include "TweenState.h"

namespace engine::detail {

// A curved path is a chain of quadratic Bézier segments, one between each pair of neighbouring
// points, so it passes through every point. Each segment's control value leans along the direction
// from the point before to the point after (the average of the two ends' suggestions where both
// ends have neighbours), which keeps the chain smooth at the points. Properties are eased
// independently with the same parameter, so an x, y path is the same curve in the plane.

namespace {
double pointAt(const TweenTrack& t, size_t i) {
    if (i == 0) return t.start;
    if (i <= t.through.size()) return t.through[i - 1];
    return t.end;
}
}  // namespace

void TweenTrack::buildPath() {
    controls.clear();
    const size_t segments = through.size() + 1;
    if (through.empty()) return;
    auto slope = [&](size_t i) { return (pointAt(*this, i + 1) - pointAt(*this, i - 1)) / 2; };
    for (size_t i = 0; i < segments; ++i) {
        double sum = 0;
        int n = 0;
        if (i > 0) sum += pointAt(*this, i) + slope(i) / 2, ++n;
        if (i + 1 < segments) sum += pointAt(*this, i + 1) - slope(i + 1) / 2, ++n;
        controls.push_back(sum / n);
    }
}

double TweenTrack::valueAt(double p) const {
    if (p == 0) return start;
    if (p == 1) return end;
    if (through.empty()) return start + (end - start) * p;
    const size_t segments = through.size() + 1;
    const double u = p * static_cast<double>(segments);
    const size_t i = static_cast<size_t>(std::clamp(std::floor(u), 0.0, static_cast<double>(segments - 1)));
    const double s = u - static_cast<double>(i);  // outside [0, 1] only when an easing overshoots
    const double a = pointAt(*this, i), b = pointAt(*this, i + 1), c = controls[i];
    return (1 - s) * (1 - s) * a + 2 * (1 - s) * s * c + s * s * b;
}

}  // namespace engine::detail
