#include "core/window/portrayal/arc_points.h"
#include "core/map/geometry/angle_units.h"

#include <cmath>

namespace mv {
namespace {

constexpr f64 kArcStep = 0.03490658503988659;  // 2 degrees
constexpr int kMaxSteps = 181;                 // one turn

}  // namespace

f64 DrawingAngle(i32 tenths, i32 rotation) {
    // Brought into 0..3600, where 3600 stays a full turn.
    i64 w = i64{tenths} + rotation;
    if (w > 3600) {
        w = (w - 1) % 3600 + 1;
    } else if (w < 0) {
        w %= 3600;
        if (w < 0) w += 3600;
    }
    return (360.0 - static_cast<f64>(w) * 0.1) * kRadiansPerDegree;
}

DoublePoint PointAtAngle(DoublePoint centre, f64 distance, f64 angle) {
    return {centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle)};
}

EngineVector<DoublePoint> ArcPoints(DoublePoint centre, f64 radius, i32 startTenths, i32 endTenths,
                                    i32 rotation) {
    const f64 a0 = DrawingAngle(startTenths, rotation);
    f64 a1 = DrawingAngle(endTenths, rotation);
    if (a0 > a1) a1 += 6.283185307179586;
    EngineVector<DoublePoint> points{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(points, kMaxSteps + 2)) return points;
    points.push_back(PointAtAngle(centre, radius, a0));
    for (int k = 1; k <= kMaxSteps; ++k) {
        const f64 a = a0 + k * kArcStep;
        if (!(a < a1)) break;
        const DoublePoint p = PointAtAngle(centre, radius, a);
        if (p != points.back()) points.push_back(p);
    }
    if (const DoublePoint end = PointAtAngle(centre, radius, a1); end != points.back()) {
        points.push_back(end);
    }
    return points;
}

}  // namespace mv
