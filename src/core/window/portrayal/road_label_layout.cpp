#include "core/window/portrayal/road_label_layout.h"

#include <algorithm>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/label_box.h"

namespace mv {
namespace {

constexpr f64 kRoomPerCharacter = 0.5714285714285714;  // 4/7
constexpr f64 kHalfHeight = 0.38461538461538464;       // 5/13 of the size

i32 ReadingAngle(f64 dx, f64 dy) {
    i32 a = -RoundToInt(FastAtan2(dy, dx) * kTenthsPerRadian);
    if (a < -900) {
        a += 1800;
    } else if (a < 0) {
        a += 3600;
    } else if (a > 900) {
        a += 1800;
    }
    return a;
}

i32 Offset(i32 from, f64 by) {
    return SaturateToInt(static_cast<f64>(from) + RoundToInt(by));
}

}  // namespace

i32 RoadLabelRoom(std::size_t length, f64 size) {
    return RoundToInt(static_cast<f64>(length) * size * kRoomPerCharacter);
}

bool RunsAlongBorder(IntPoint a, IntPoint b, const ViewRect& rect) {
    if (a.x == b.x && (a.x == rect.left || a.x == rect.right)) return true;
    return a.y == b.y && (a.y == rect.top || a.y == rect.bottom);
}

std::optional<RoadLabelSpot> PlaceOnLine(std::span<const IntPoint> points, f64 distance, f64 size,
                                         bool horizontal, f64 levelShift) {
    if (points.size() < 2 || distance != distance) return std::nullopt;
    std::size_t end = 1;
    f64 length = SegmentLength(points[0], points[1]);
    // The walk stops at the last segment even when the distance reaches beyond it.
    while (distance > length && end + 1 < points.size()) {
        distance -= length;
        ++end;
        length = SegmentLength(points[end - 1], points[end]);
    }
    const IntPoint p0 = points[end - 1];
    const IntPoint p1 = points[end];
    if (distance == length) return RoadLabelSpot{p1, 0, true};

    const f64 t = std::clamp(distance / length, 0.0, 1.0);
    const f64 dx = static_cast<f64>(p1.x) - p0.x;
    const f64 dy = static_cast<f64>(p1.y) - p0.y;
    const f64 h = size * kHalfHeight;
    if (horizontal) {
        const IntPoint lifted{Offset(p0.x, t * dx), Offset(p0.y, t * dy + levelShift * h)};
        return RoadLabelSpot{lifted, 0, false};
    }
    const i32 angle = ReadingAngle(dx, dy);
    const i32 d = TenthsToDegrees(angle);
    const IntPoint beside{Offset(p0.x, SinDeg(d) * h + t * dx),
                          Offset(p0.y, CosDeg(d) * h + t * dy)};
    return RoadLabelSpot{beside, angle, false};
}

}  // namespace mv
