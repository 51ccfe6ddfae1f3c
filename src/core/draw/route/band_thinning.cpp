#include "core/draw/route/band_thinning.h"

namespace mv {
namespace {

constexpr f64 kTolerance = 0.25;
// A straight stretch is looked at this many points at a time, so that thinning stays linear.
constexpr std::size_t kLongestStretch = 16;

f64 SquaredDistance(DoublePoint a, DoublePoint b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Whether the points between `from` and `to` lie within the tolerance of the segment joining them.
bool Straight(std::span<const ShownPoint> spaced, std::size_t from, std::size_t to) {
    const DoublePoint a = spaced[from].shown;
    const DoublePoint d{spaced[to].shown.x - a.x, spaced[to].shown.y - a.y};
    const f64 squaredLength = d.x * d.x + d.y * d.y;
    for (std::size_t k = from + 1; k < to; ++k) {
        const DoublePoint p{spaced[k].shown.x - a.x, spaced[k].shown.y - a.y};
        const f64 along = p.x * d.x + p.y * d.y;
        // Beyond either end: the segment would cut off a point the line goes round.
        if (along < 0.0 || along > squaredLength) return false;
        const f64 across = p.x * d.y - p.y * d.x;
        if (across * across > kTolerance * kTolerance * squaredLength) return false;
    }
    return true;
}

}  // namespace

bool ThinBandPoints(std::span<ShownPoint> points, EngineVector<DoublePoint>& kept) {
    kept.clear();
    if (points.empty()) return true;
    if (!ReserveOrRefuse(kept, points.size())) return false;
    // First the points a pixel or more apart, moved up in place, then of those the corners of the
    // line. The kept list is sized before it is filled, so that no point asks whether it must
    // grow.
    std::size_t count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0 || i + 1 == points.size() ||
            SquaredDistance(points[i].shown, points[count - 1].shown) >= 1.0) {
            points[count++] = points[i];
        }
    }
    const std::span<const ShownPoint> spaced = points.first(count);
    kept.resize(count);
    std::size_t keptCount = 0;
    std::size_t anchor = 0;
    kept[keptCount++] = spaced[0].point;
    for (std::size_t i = 1; i < count; ++i) {
        const bool last = i + 1 == count;
        if (!last && i + 1 - anchor <= kLongestStretch && Straight(spaced, anchor, i + 1)) continue;
        kept[keptCount++] = spaced[i].point;
        anchor = i;
    }
    kept.resize(keptCount);
    return true;
}

}  // namespace mv
