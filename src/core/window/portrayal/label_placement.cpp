#include "core/window/portrayal/label_placement.h"

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

f64 SegmentLength(const DoublePoint& a, const DoublePoint& b) {
    const f64 dx = b.x - a.x;
    const f64 dy = b.y - a.y;
    return FastSqrt(dx * dx + dy * dy);
}

}  // namespace

std::optional<LabelPlacement> GetLabelPlacement(std::span<const DoublePoint> points) {
    if (points.empty()) return std::nullopt;
    const LabelPlacement atStart{points[0], 0};
    f64 total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += SegmentLength(points[i - 1], points[i]);
    if (!(total > 0.0)) return atStart;

    f64 rest = total * 0.5;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const f64 length = SegmentLength(points[i - 1], points[i]);
        if (length < rest) {
            rest -= length;
            continue;
        }
        const f64 dx = points[i].x - points[i - 1].x;
        const f64 dy = points[i].y - points[i - 1].y;
        const f64 t = rest / length;
        f64 angle = FastAtan2(dy, dx) * kDegreesPerRadian;
        // Turned so that the text never reads upside down.
        if (angle >= 90.0 || angle < -90.0) angle += 180.0;
        return LabelPlacement{{points[i - 1].x + t * dx, points[i - 1].y + t * dy},
                              RoundToInt(angle * 10.0)};
    }
    return atStart;
}

}  // namespace mv
