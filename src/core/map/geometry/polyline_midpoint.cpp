#include "core/map/geometry/polyline_midpoint.h"

#include <cmath>

namespace mv {
namespace {

f64 Length(DoublePoint v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

DoublePoint Between(DoublePoint a, DoublePoint b) {
    return {b.x - a.x, b.y - a.y};
}

}  // namespace

PolylineMiddle PolylineMidpoint(std::span<const DoublePoint> points) {
    if (points.empty()) return {};
    f64 total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Length(Between(points[i - 1], points[i]));
    if (points.size() < 2 || !(total > 0.0)) return {points[0], {}};

    f64 half = total * 0.5;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const DoublePoint segment = Between(points[i - 1], points[i]);
        const f64 length = Length(segment);
        if (length >= half || i + 1 == points.size()) {
            const f64 t = length > 0.0 ? half / length : 0.0;
            return {{points[i - 1].x + segment.x * t, points[i - 1].y + segment.y * t}, segment};
        }
        half -= length;
    }
    return {points[0], {}};
}

}  // namespace mv
