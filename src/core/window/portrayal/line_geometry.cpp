#include "core/window/portrayal/line_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/table_trig.h"

namespace mv {
namespace {

constexpr f64 kPi = std::numbers::pi;
constexpr f64 kParallelDeterminant = 1e-7;

// s x + t y + k = 0.
struct LineCoefficients {
    f64 s;
    f64 t;
    f64 k;
};

LineCoefficients Coefficients(DoublePoint a, DoublePoint b) {
    if (b.x == a.x) return {1.0, 0.0, -a.x};
    if (a.y == b.y) return {0.0, 1.0, -a.y};
    return {1.0 / (b.x - a.x), 1.0 / (a.y - b.y), -a.y / (a.y - b.y) - a.x / (b.x - a.x)};
}

i32 PositionOnAxis(f64 a, f64 p, f64 b) {
    if (a < b) return p < a ? -1 : (p > b ? 1 : 0);
    if (a > b) return p < b ? 1 : (p > a ? -1 : 0);
    return 0;
}

struct Segment {
    DoublePoint start;
    DoublePoint end;
};

// A segment the offset can follow: both ends finite and apart.
bool HasDirection(DoublePoint a, DoublePoint b) {
    return IsFinite(a) && IsFinite(b) && (a.x != b.x || a.y != b.y);
}

f64 Direction(DoublePoint a, DoublePoint b) {
    return FastAtan2(b.y - a.y, b.x - a.x);
}

DoublePoint OffsetFor(f64 direction, f64 distance) {
    return {-TableSinRad(direction) * distance, TableCosRad(direction) * distance};
}

DoublePoint Moved(DoublePoint p, DoublePoint by) {
    return {p.x + by.x, p.y + by.y};
}

// On the outside of a turn sharper than a right angle a mitre would shoot far out: such joins
// are cut off instead. `turn` is in 0..2 pi.
bool IsBevelled(f64 turn, f64 distance) {
    if (distance < 0.0) return kPi / 2 < turn && turn < kPi;
    return kPi < turn && turn < kPi * 1.5;
}

}  // namespace

std::optional<DoublePoint> IntersectLines(DoublePoint p1, DoublePoint p2, DoublePoint p3,
                                          DoublePoint p4) {
    const LineCoefficients l1 = Coefficients(p1, p2);
    const LineCoefficients l2 = Coefficients(p3, p4);
    const f64 det = l2.t * l1.s - l2.s * l1.t;
    // Written so that a NaN determinant counts as parallel too.
    if (!(std::fabs(det) >= kParallelDeterminant)) return std::nullopt;
    const f64 inverse = 1.0 / det;
    return DoublePoint{(l2.k * l1.t - l2.t * l1.k) * inverse,
                       (l2.s * l1.k - l2.k * l1.s) * inverse};
}

i32 PointAlongSegment(DoublePoint a, DoublePoint p, DoublePoint b) {
    if (a.x != b.x) return PositionOnAxis(a.x, p.x, b.x);
    return PositionOnAxis(a.y, p.y, b.y);
}

u32 OffsetPolyline(std::span<const DoublePoint> points, f64 distance, std::span<DoublePoint> out) {
    const std::size_t n = points.size();
    if (n < 2 || !std::isfinite(distance) || out.size() < 2 * n - 2) return 0;
    std::size_t first = 0;
    while (first + 1 < n && !HasDirection(points[first], points[first + 1]))
        ++first;
    if (first + 1 == n) return 0;

    f64 direction = Direction(points[first], points[first + 1]);
    DoublePoint offset = OffsetFor(direction, distance);
    Segment previous{Moved(points[first], offset), Moved(points[first + 1], offset)};
    DoublePoint lastEnd = points[first + 1];
    u32 count = 0;
    out[count++] = previous.start;

    for (std::size_t i = first + 1; i + 1 < n; ++i) {
        if (!HasDirection(points[i], points[i + 1])) continue;
        const f64 nextDirection = Direction(points[i], points[i + 1]);
        const DoublePoint nextOffset = OffsetFor(nextDirection, distance);
        const Segment next{Moved(points[i], nextOffset), Moved(points[i + 1], nextOffset)};
        f64 turn = nextDirection - direction;
        if (turn < 0.0) turn += 2.0 * kPi;

        const std::optional<DoublePoint> corner =
            IsBevelled(turn, distance)
                ? std::nullopt
                : IntersectLines(previous.start, previous.end, next.start, next.end);
        if (!corner) {
            out[count++] = previous.end;
            out[count++] = next.start;
        } else {
            // A corner behind the previous segment's start would fold the line back on itself.
            const bool beforePrevious =
                PointAlongSegment(previous.start, *corner, previous.end) == -1;
            out[count++] = beforePrevious ? previous.start : *corner;
            if (PointAlongSegment(next.start, *corner, next.end) == 1) out[count++] = next.end;
        }
        previous = next;
        direction = nextDirection;
        offset = nextOffset;
        lastEnd = points[i + 1];
    }
    out[count++] = Moved(lastEnd, offset);
    return count;
}

void ReversePoints(std::span<IntPoint> points) {
    std::reverse(points.begin(), points.end());
}

void RoundPointsToInt(std::span<const DoublePoint> points, std::span<IntPoint> out) {
    for (std::size_t i = std::min(points.size(), out.size()); i-- > 0;)
        out[i] = IntPoint{RoundToInt(points[i].x), RoundToInt(points[i].y)};
}

}  // namespace mv
