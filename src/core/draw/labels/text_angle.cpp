#include "core/draw/labels/text_angle.h"

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/label_box.h"

namespace mv {
namespace {

constexpr i32 kHalfTurn = 1800;
// Flat pixels from the point to the neighbour that gives the direction on the screen: far
// enough for whole-pixel rounding not to matter, near enough to stay on the visible ground.
constexpr f64 kDirectionReach = 25.0;

}  // namespace

i32 UprightAngle(i64 tenths) {
    i64 a = tenths % kTenthsPerTurn;
    if (a < 0) a += kTenthsPerTurn;
    if (a > 900 && a < 2700) a = (a + kHalfTurn) % kTenthsPerTurn;
    return static_cast<i32>(a);
}

i32 PointSymbolAngle(i32 angle, i32 mapRotation, bool turnsWithMap) {
    if (!turnsWithMap) return angle;
    return UprightAngle(i64{angle} + mapRotation);
}

i32 ScreenAngle(IntPoint at, i32 angle, const PerspectiveTransform& transform) {
    DoublePoint flat;
    if (!transform.Unproject(at.x, at.y, flat.x, flat.y)) return angle;
    const i32 d = TenthsToDegrees(angle);
    DoublePoint q;
    if (!transform.Project(flat.x + kDirectionReach * CosDeg(d),
                           flat.y - kDirectionReach * SinDeg(d), q.x, q.y)) {
        return angle;
    }
    // The perspective narrows the ground towards the horizon, which can tip a steep text past
    // the vertical: the reader sees the screen, so the screen angle is made upright again.
    return UprightAngle(RoundToInt(FastAtan2(at.y - q.y, q.x - at.x) * kTenthsPerRadian));
}

}  // namespace mv
