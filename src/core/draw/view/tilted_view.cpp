#include "core/draw/view/tilted_view.h"

#include <cmath>
#include <limits>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

constexpr f64 kMinTilt = 78.0;
constexpr f64 kMaxTilt = 88.0;
constexpr f64 kMaxViewAngle = 89.0;
// The view angle grows with the frame's aspect: taller frames look down a little more.
constexpr f64 kAspectTilt = 3.2;
constexpr f64 kSetUpHorizonMargin = 5.0;
// The clamps keep every unprojected corner at most 0.99 of the way to the horizon.
constexpr f64 kHorizonReach = 0.99;
constexpr f64 kHorizonLineAboveTop = 25.0;

bool Finite(f64 x, f64 y) {
    return std::isfinite(x) && std::isfinite(y);
}

// `step` from a whole pixel, its result rounded to whole pixels; gives what `step` gives.
template <typename Step>
bool OnWholePixels(i32 x, i32 y, i32& outX, i32& outY, Step step) {
    f64 fx = x;
    f64 fy = y;
    const bool done = step(fx, fy);
    outX = RoundToInt(fx);
    outY = RoundToInt(fy);
    return done;
}

}  // namespace

bool PerspectiveTransform::SetTilt(f64 degrees) {
    if (!(degrees >= kMinTilt && degrees <= kMaxTilt)) return false;
    fields_.tilt = degrees;
    return true;
}

bool PerspectiveTransform::Setup(i32 width, i32 height) {
    if (width <= 0 || height <= 0) return false;
    const u64 w = static_cast<u64>(width);
    const u64 h = static_cast<u64>(height);
    const u64 diagonalSquared = w * w + h * h;
    if (diagonalSquared > std::numeric_limits<u32>::max()) return false;

    f64 angle = fields_.tilt + kAspectTilt * height / width;
    if (angle > kMaxViewAngle) angle = kMaxViewAngle;
    const f64 eyeDistance = IntSqrt(static_cast<u32>(diagonalSquared)) /
                            std::tan(fields_.fieldOfView * kShortPiRadiansPerDegree) * 0.5;
    const f64 radians = angle * kShortPiRadiansPerDegree;

    fields_.centreX = 0.5 * width;
    fields_.height = height;
    fields_.eyeDistance = eyeDistance;
    fields_.eyeDistanceSin = eyeDistance * std::sin(radians);
    fields_.cosAngle = std::cos(radians);
    fields_.horizonMargin = kSetUpHorizonMargin;
    return true;
}

bool PerspectiveTransform::Unproject(f64 x, f64 y, f64& outX, f64& outY) const {
    const PerspectiveFields& f = fields_;
    const f64 u = (x - f.centreX) * (1.0 / f.magnification);
    const f64 v = (y - f.height) * (1.0 / f.magnification);
    const f64 s = f.cosAngle * v + f.eyeDistanceSin;
    if (!(s > kHorizonEpsilon) || !Finite(x, y)) {
        outY = kAboveHorizonY;
        return false;
    }
    const f64 inverse = 1.0 / s;
    outX = inverse * f.eyeDistanceSin * u + f.centreX;
    outY = inverse * f.eyeDistance * v + f.height;
    return true;
}

bool PerspectiveTransform::ProjectInt(i32 x, i32 y, i32& outX, i32& outY) const {
    return OnWholePixels(x, y, outX, outY, [&](f64& fx, f64& fy) { return Project(x, y, fx, fy); });
}

bool PerspectiveTransform::UnprojectInt(i32 x, i32 y, i32& outX, i32& outY) const {
    return OnWholePixels(x, y, outX, outY,
                         [&](f64& fx, f64& fy) { return Unproject(x, y, fx, fy); });
}

void PerspectiveTransform::ProjectPolyline(std::span<DoublePoint> points) const {
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        Project(it->x, it->y, it->x, it->y);
}

DoublePoint PerspectiveTransform::ProjectHolding(std::span<DoublePoint> points,
                                                 DoublePoint held) const {
    for (std::size_t i = 0; i < points.size(); i += 2) {
        // A last point left over goes as both of a pair.
        const std::size_t next = i + 1 < points.size() ? i + 1 : i;
        DoublePoint a;
        DoublePoint b;
        const int shown = ProjectPair(points[i], points[next], a, b);
        if (shown & 1) held = a;
        points[i] = held;
        if (next == i) break;
        if (shown & 2) held = b;
        points[next] = held;
    }
    return held;
}

std::optional<HorizonClip> PerspectiveTransform::ClipBelowHorizon(const ClipRect& window) const {
    // Before the first set-up cos(a) is 0 and the limits below would divide by it.
    if (!IsSetUp()) return std::nullopt;
    const PerspectiveFields& f = fields_;
    const f64 m = f.magnification;
    const f64 h = f.height;
    HorizonClip result;
    f64 top = window.top;
    f64 bottom = window.bottom;

    // The bottom must stay in front of the eye.
    const f64 bottomLimit = (f.eyeDistance / f.cosAngle) * kHorizonReach - (f.horizonMargin - 1.0);
    if ((bottom - h) / m > bottomLimit) bottom = bottomLimit * m + h;

    const f64 topLimit = (f.eyeDistanceSin / f.cosAngle) * -kHorizonReach;
    if ((top - h) / m < topLimit) {
        top = m * topLimit + h;
        result.sky = true;
    }
    // Nothing above one seventh of the way from the horizon to the bottom is drawn: the map there
    // is compressed too far to read, and the sky shows instead.
    const f64 seventhLimit =
        (bottom - h) * (1.0 / 7.0) - (m * f.eyeDistanceSin * 6.0) / (f.cosAngle * 7.0) + h;
    if (top < seventhLimit) {
        top = seventhLimit;
        result.sky = true;
    }
    result.horizon = top - kHorizonLineAboveTop;
    result.top = top;

    // The visible trapezoid is widest at the top, so its top corners give left and right.
    f64 ignored = 0.0;
    if (!Unproject(window.left, top, result.flat.left, result.flat.top) ||
        !Unproject(window.right, top, result.flat.right, ignored) ||
        !Unproject(window.right, bottom, ignored, result.flat.bottom)) {
        return std::nullopt;
    }
    return result;
}

PerspectiveTransform& GetPerspectiveTransform() {
    static PerspectiveTransform transform;
    return transform;
}

bool PerspectiveProject(f64 x, f64 y, f64& outX, f64& outY) {
    return GetPerspectiveTransform().Project(x, y, outX, outY);
}

DoublePoint PerspectiveProjected(f64 x, f64 y) {
    DoublePoint p{x, y};
    PerspectiveProject(x, y, p.x, p.y);
    return p;
}

bool PerspectiveProjectInt(i32 x, i32 y, i32& outX, i32& outY) {
    return GetPerspectiveTransform().ProjectInt(x, y, outX, outY);
}

bool PerspectiveUnprojectInt(i32 x, i32 y, i32& outX, i32& outY) {
    return GetPerspectiveTransform().UnprojectInt(x, y, outX, outY);
}

}  // namespace mv
