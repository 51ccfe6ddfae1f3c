#include "core/draw/label_box.h"

#include "core/graphics/text_state.h"
#include "core/map/numeric.h"
#include "core/map/rounding.h"

namespace mv {

i32 TenthsToDegrees(i32 tenths) {
    i64 degrees = (i64{tenths} + 5) / 10 % 360;
    if (degrees < 0) degrees += 360;
    return static_cast<i32>(degrees);
}

std::array<IntPoint, 4> LabelBox(IntPoint anchor, i32 length, f64 size, i32 angle, i32 horizontal,
                                 i32 vertical) {
    const f64 w = length * size * 0.2857142857142857;
    const f64 h3 = 3 * size * 0.38461538461538464;
    const i32 d = TenthsToDegrees(angle);
    const f64 cs = CosDeg(d);
    const f64 sn = SinDeg(d);
    // Offsets are rounded before they are added, half away from zero, so opposite offsets stay
    // opposite.
    const auto offset = [](IntPoint from, f64 dx, f64 dy) {
        return IntPoint{SaturateToInt(from.x + static_cast<f64>(RoundToInt(dx))),
                        SaturateToInt(from.y + static_cast<f64>(RoundToInt(dy)))};
    };
    IntPoint p0 = anchor;
    IntPoint p1;
    if (horizontal == kAlignRight) {
        p1 = offset(anchor, -2 * w * cs, 2 * w * sn);
    } else if (horizontal == kAlignCentre) {
        p0 = offset(anchor, -w * cs, w * sn);
        p1 = offset(anchor, w * cs, -w * sn);
    } else {
        p1 = offset(anchor, 2 * w * cs, -2 * w * sn);
    }
    const f64 lift = vertical == kAlignBottom ? -h3 : vertical == kAlignBaseline ? -0.75 * h3 : h3;
    const f64 vx = lift * sn;
    const f64 vy = lift * cs;
    return {p0, offset(p1, vx, vy), p1, offset(p0, vx, vy)};
}

}  // namespace mv
