#include "mapmaker/simplify.h"

#include <cmath>
#include <utility>

namespace mv::mapmaker {
namespace {

// Distance of p from the segment a-b.
f64 DistanceToSegment(const IntPoint& p, const IntPoint& a, const IntPoint& b) {
    const f64 dx = static_cast<f64>(b.x) - a.x;
    const f64 dy = static_cast<f64>(b.y) - a.y;
    const f64 px = static_cast<f64>(p.x) - a.x;
    const f64 py = static_cast<f64>(p.y) - a.y;
    const f64 lengthSquared = dx * dx + dy * dy;
    f64 t = lengthSquared > 0.0 ? (px * dx + py * dy) / lengthSquared : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(px - t * dx, py - t * dy);
}

}  // namespace

std::vector<IntPoint> SimplifyLine(const std::vector<IntPoint>& points, f64 tolerance) {
    if (tolerance <= 0.0 || points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    // An explicit stack of spans keeps long lines from deep recursion.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        f64 farthest = 0.0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const f64 distance = DistanceToSegment(points[i], points[first], points[last]);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest <= tolerance) continue;
        keep[at] = true;
        spans.push_back({first, at});
        spans.push_back({at, last});
    }
    std::vector<IntPoint> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i]) kept.push_back(points[i]);
    }
    return kept;
}

}  // namespace mv::mapmaker
