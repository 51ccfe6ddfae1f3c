#include "core/draw/band_thinning.h"

namespace mv {
namespace {

constexpr f64 kTolerance = 0.25;
// A straight stretch is looked at this many points at a time, so that thinning stays linear.
constexpr std::size_t kLongestStretch = 16;

f64 SquaredDistance(DoublePoint a, DoublePoint b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Whether the points between `from` and `to` lie within the tolerance of the segment joining them.
bool Straight(std::span<const DoublePoint> shown, std::size_t from, std::size_t to) {
    const DoublePoint a = shown[from];
    const DoublePoint d{shown[to].x - a.x, shown[to].y - a.y};
    const f64 squaredLength = d.x * d.x + d.y * d.y;
    for (std::size_t k = from + 1; k < to; ++k) {
        const DoublePoint p{shown[k].x - a.x, shown[k].y - a.y};
        const f64 along = p.x * d.x + p.y * d.y;
        // Beyond either end: the segment would cut off a point the line goes round.
        if (along < 0.0 || along > squaredLength) return false;
        const f64 across = p.x * d.y - p.y * d.x;
        if (across * across > kTolerance * kTolerance * squaredLength) return false;
    }
    return true;
}

}  // namespace

bool ThinBandPoints(std::span<const ShownPoint> points, EngineVector<DoublePoint>& kept) {
    kept.clear();
    if (points.empty()) return true;
    // First the points a pixel or more apart, then of those the corners of the line.
    EngineVector<DoublePoint> spaced{MV_ALLOC_TAG};
    EngineVector<DoublePoint> shown{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(spaced, points.size()) || !ReserveOrRefuse(shown, points.size()) ||
        !ReserveOrRefuse(kept, points.size())) {
        return false;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0 || i + 1 == points.size() ||
            SquaredDistance(points[i].shown, shown.back()) >= 1.0) {
            spaced.push_back(points[i].point);
            shown.push_back(points[i].shown);
        }
    }
    std::size_t anchor = 0;
    kept.push_back(spaced[0]);
    for (std::size_t i = 1; i < spaced.size(); ++i) {
        const bool last = i + 1 == spaced.size();
        if (!last && i + 1 - anchor <= kLongestStretch && Straight(shown, anchor, i + 1)) continue;
        kept.push_back(spaced[i]);
        anchor = i;
    }
    return true;
}

}  // namespace mv
