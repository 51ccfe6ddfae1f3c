#include "core/draw/overlays/arrow_head.h"

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

i32 IntoCircle(i32 degrees) {
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

i32 MakeArrowHead(IntPoint centre, f64 radius, f64 angle, std::array<IntPoint, 4>& points) {
    const i32 a = IntoCircle(RoundToInt(angle));
    points[0] = centre;
    const i32 angles[] = {a - 120, a, a + 120};
    for (int i = 0; i < 3; ++i) {
        const i32 degrees = IntoCircle(angles[i]);
        points[i + 1] = {centre.x - RoundToInt(SinDeg(degrees) * radius),
                         centre.y - RoundToInt(CosDeg(degrees) * radius)};
    }
    return 4;
}

}  // namespace mv
