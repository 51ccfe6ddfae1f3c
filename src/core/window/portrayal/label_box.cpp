#include "core/window/portrayal/label_box.h"

#include <algorithm>
#include <limits>

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/text_alignment.h"

namespace mv {
namespace {

// The corners of a label box in order round it: P0, P1, P1 + V, P0 + V.
std::array<IntPoint, 4> Corners(std::span<const IntPoint, 4> box) {
    return {box[0], box[2], box[1], box[3]};
}

// Whether some side of `edges` separates the two convex outlines: every corner of one lies on
// or beyond the line through it, on the far side from the other. Sides of no length separate
// nothing.
bool SideSeparates(const std::array<IntPoint, 4>& edges, const std::array<IntPoint, 4>& a,
                   const std::array<IntPoint, 4>& b) {
    for (std::size_t i = 0; i < 4; ++i) {
        const IntPoint from = edges[i];
        const IntPoint to = edges[(i + 1) % 4];
        // In f64: exact for every box on a screen, and no overflow for saturated far ones.
        const f64 nx = static_cast<f64>(from.y) - to.y;
        const f64 ny = static_cast<f64>(to.x) - from.x;
        if (nx == 0 && ny == 0) continue;
        f64 lowA = std::numeric_limits<f64>::infinity();
        f64 highA = -lowA;
        f64 lowB = lowA;
        f64 highB = -lowA;
        for (std::size_t k = 0; k < 4; ++k) {
            const f64 pa = nx * a[k].x + ny * a[k].y;
            const f64 pb = nx * b[k].x + ny * b[k].y;
            lowA = std::min(lowA, pa);
            highA = std::max(highA, pa);
            lowB = std::min(lowB, pb);
            highB = std::max(highB, pb);
        }
        if (highA <= lowB || highB <= lowA) return true;
    }
    return false;
}

// Whether the two boxes' outlines overlap by some area (or a box of no width lies inside the
// other), by the separating sides of convex outlines.
bool OutlinesOverlap(std::span<const IntPoint, 4> a, std::span<const IntPoint, 4> b) {
    const std::array<IntPoint, 4> ca = Corners(a);
    const std::array<IntPoint, 4> cb = Corners(b);
    const auto hasSide = [](const std::array<IntPoint, 4>& c) {
        return c[0] != c[1] || c[1] != c[2] || c[2] != c[3];
    };
    if (!hasSide(ca) && !hasSide(cb)) return false;
    return !SideSeparates(ca, ca, cb) && !SideSeparates(cb, ca, cb);
}

bool DiagonalsCross(std::span<const IntPoint, 4> a, std::span<const IntPoint, 4> b) {
    for (std::size_t i = 0; i < 4; i += 2) {
        for (std::size_t j = 0; j < 4; j += 2) {
            if (SegmentsIntersect(a[i], a[i + 1], b[j], b[j + 1]) != 0) return true;
        }
    }
    return false;
}

}  // namespace

bool LabelBoxesOverlap(std::span<const IntPoint, 4> a, std::span<const IntPoint, 4> b) {
    return DiagonalsCross(a, b) || OutlinesOverlap(a, b);
}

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
