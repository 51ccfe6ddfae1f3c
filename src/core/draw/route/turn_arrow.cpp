#include "core/draw/route/turn_arrow.h"

#include <array>
#include <cmath>

#include "core/map/geometry/numeric.h"
#include "core/window/portrayal/line_geometry.h"

namespace mv {
namespace {

constexpr f64 kPlanInset = 1.0;
constexpr f64 kPerspectiveInset = 0.2;
// The inset tip lies 2 x 0.707 f, about f times the square root of two, short of the outer tip:
// a border f wide on head sides that run at 45 degrees to the arm.
constexpr f64 kTipInsetFactor = 0.707;

f64 FastLength(DoublePoint v) {
    return FastSqrt(v.x * v.x + v.y * v.y);
}

DoublePoint Scaled(DoublePoint v, f64 factor) {
    return {v.x * factor, v.y * factor};
}

DoublePoint Plus(DoublePoint a, DoublePoint b) {
    return {a.x + b.x, a.y + b.y};
}

}  // namespace

std::vector<DoublePoint> BuildTurnArrow(DoublePoint junction, DoublePoint outgoing,
                                        DoublePoint incoming, f64 halfWidth, bool perspective,
                                        bool inset) {
    if (!IsFinite(junction) || !IsFinite(outgoing) || !IsFinite(incoming) ||
        !std::isfinite(halfWidth)) {
        return {};
    }
    const f64 outgoingLength = FastLength(outgoing);
    if (!(outgoingLength > 0.0)) return {};

    DoublePoint outgoingArm = outgoing;
    DoublePoint tipArm = outgoing;
    f64 g = halfWidth;
    if (inset) {
        const f64 f = perspective ? kPerspectiveInset : kPlanInset;
        const f64 incomingLength = FastLength(incoming);
        if (incomingLength > 0.0)
            incoming = Scaled(incoming, (incomingLength - f) / incomingLength);
        g -= f;
        outgoingArm = Scaled(outgoing, (outgoingLength + f) / outgoingLength);
        tipArm = Scaled(outgoing, (outgoingLength - kTipInsetFactor * f) / outgoingLength);
    }

    const DoublePoint t0 = Plus(junction, outgoingArm);
    const DoublePoint t2 = Plus(junction, incoming);
    const std::array<DoublePoint, 3> body{t0, junction, t2};
    const std::array<DoublePoint, 3> bodyBack{t2, junction, t0};
    std::array<DoublePoint, 12> out;
    u32 n = OffsetPolyline(body, g, std::span(out).first(4));
    n += OffsetPolyline(bodyBack, g, std::span(out).subspan(n, 4));

    // The base of the head: the outgoing arm's end moved 2 g to either side. Coordinates near
    // the limits of f64 can overflow on the way, and then there is no outline.
    const std::array<DoublePoint, 2> arm{t0, junction};
    std::array<DoublePoint, 2> side;
    if (n == 0 || OffsetPolyline(arm, -2.0 * g, side) == 0) return {};
    out[n] = side[0];
    out[n + 1] = Plus(junction, Scaled(tipArm, 2.0));
    OffsetPolyline(arm, 2.0 * g, side);
    out[n + 2] = side[0];
    out[n + 3] = out[0];
    return {out.begin(), out.begin() + n + 4};
}

}  // namespace mv
