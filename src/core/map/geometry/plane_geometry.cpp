#include "core/map/geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// Differences of i32 coordinates need 33 bits and their products 66, beyond i64.
__extension__ typedef __int128 i128;

bool Within(i32 value, i32 end1, i32 end2) {
    return std::min(end1, end2) <= value && value <= std::max(end1, end2);
}

bool RangesOverlap(i32 a1, i32 a2, i32 b1, i32 b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

u32 CollinearTouch(IntPoint a, IntPoint b, IntPoint c, IntPoint d) {
    using namespace segment_touch;
    u32 code = 0;
    if (IsPointInsideSegment(c, a, d)) code |= kAInsideCD;
    if (a == c) code |= kAEqualsC;
    if (a == d) code |= kAEqualsD;
    if (IsPointInsideSegment(c, b, d)) code |= kBInsideCD;
    if (b == c) code |= kBEqualsC;
    if (b == d) code |= kBEqualsD;
    if (IsPointInsideSegment(a, c, b)) code |= kCInsideAB;
    if (IsPointInsideSegment(a, d, b)) code |= kDInsideAB;
    return code;
}

// Quadrants of a point around the query point: bit 1 for right (x > q.x), bit 0 for high
// (y > q.y). Opposite quadrants differ in both bits.
enum Quadrant : u32 { kLeftLow = 0, kLeftHigh = 1, kRightLow = 2, kRightHigh = 3 };

Quadrant QuadrantOf(IntPoint p, IntPoint q) {
    return static_cast<Quadrant>((p.x > q.x ? 2u : 0u) | (p.y > q.y ? 1u : 0u));
}

// An edge from one quadrant to the opposite one passes q on one side or the other; the side
// (q to the left or right of the directed edge) decides which two half-lines it crosses.
void AddDiagonalCrossing(Quadrant from, bool qLeftOfEdge, EdgeCrossings& c) {
    switch (from) {
        case kLeftLow:
            if (qLeftOfEdge) {
                ++c.east, ++c.south;
            } else {
                ++c.west, ++c.north;
            }
            break;
        case kLeftHigh:
            if (qLeftOfEdge) {
                --c.west, ++c.south;
            } else {
                --c.east, ++c.north;
            }
            break;
        case kRightLow:
            if (qLeftOfEdge) {
                ++c.east, --c.north;
            } else {
                ++c.west, --c.south;
            }
            break;
        case kRightHigh:
            if (qLeftOfEdge) {
                --c.west, --c.north;
            } else {
                --c.east, --c.south;
            }
            break;
    }
}

f64 ReduceAbovePi(f64 angle) {
    return angle > std::numbers::pi ? angle - 2 * std::numbers::pi : angle;
}

f64 TurnAngle(f64 dx1, f64 dy1, f64 dx2, f64 dy2) {
    const f64 first = ReduceAbovePi(FastAtan2(dy1, dx1));
    const f64 second = ReduceAbovePi(FastAtan2(dy2, dx2));
    return WrapAngles(second, first, std::numbers::pi);
}

f64 WrapOnce(f64 angle, f64 half) {
    if (angle > half) return angle - 2 * half;
    if (angle < -half) return angle + 2 * half;
    return angle;
}

}  // namespace

i32 Orientation(IntPoint a, IntPoint b, IntPoint c) {
    const i64 ux = i64{a.x} - b.x;
    const i64 uy = i64{a.y} - b.y;
    const i64 wx = i64{c.x} - b.x;
    const i64 wy = i64{c.y} - b.y;
    const i128 left = i128{ux} * wy;
    const i128 right = i128{uy} * wx;
    if (left < right) return 1;
    if (left > right) return -1;
    return 0;
}

bool IsPointOnSegment(IntPoint a, IntPoint b, IntPoint c) {
    return Within(b.x, a.x, c.x) && Within(b.y, a.y, c.y) && Orientation(a, b, c) == 0;
}

bool IsPointInsideSegment(IntPoint a, IntPoint b, IntPoint c) {
    return b != a && b != c && IsPointOnSegment(a, b, c);
}

u32 SegmentsIntersect(IntPoint a, IntPoint b, IntPoint c, IntPoint d) {
    using namespace segment_touch;
    if (!RangesOverlap(a.x, b.x, c.x, d.x) || !RangesOverlap(a.y, b.y, c.y, d.y)) return 0;
    const i32 cSide = Orientation(a, b, c);
    const i32 dSide = Orientation(a, b, d);
    const i32 aSide = Orientation(c, d, a);
    const i32 bSide = Orientation(c, d, b);
    if ((cSide == dSide && cSide != 0) || (aSide == bSide && aSide != 0)) return 0;
    if (cSide == 0 && dSide == 0) return CollinearTouch(a, b, c, d);

    // The lines meet in a single point and each segment reaches the other's line, so a point
    // lying on the other line is the meeting point.
    if (aSide == 0) return a == c ? kAEqualsC : a == d ? kAEqualsD : kAInsideCD;
    if (bSide == 0) return b == c ? kBEqualsC : b == d ? kBEqualsD : kBInsideCD;
    if (cSide == 0) return kCInsideAB;
    if (dSide == 0) return kDInsideAB;
    return kCross;
}

bool AccumulateEdgeCrossings(IntPoint p0, IntPoint p1, IntPoint q, EdgeCrossings& c) {
    if (p0 == p1) return false;
    if (p0 == q) return true;
    const Quadrant from = QuadrantOf(p0, q);
    const Quadrant to = QuadrantOf(p1, q);
    if (from == to) return false;
    if ((from ^ to) == 3u) {
        const i32 turn = Orientation(p0, q, p1);
        if (turn == 0) return true;
        AddDiagonalCrossing(from, turn < 0, c);
        return false;
    }
    const bool onVertical = p0.x == q.x && p1.x == q.x;
    const bool onHorizontal = p0.y == q.y && p1.y == q.y;
    switch (from * 4 + to) {
        case kLeftLow * 4 + kLeftHigh:
            if (onVertical) return true;
            ++c.west;
            break;
        case kLeftHigh * 4 + kLeftLow:
            if (onVertical) return true;
            --c.west;
            break;
        case kLeftLow * 4 + kRightLow:
            if (onHorizontal) return true;
            ++c.south;
            break;
        case kRightLow * 4 + kLeftLow:
            if (onHorizontal) return true;
            --c.south;
            break;
        case kRightLow * 4 + kRightHigh:
            ++c.east;
            break;
        case kRightHigh * 4 + kRightLow:
            --c.east;
            break;
        case kLeftHigh * 4 + kRightHigh:
            ++c.north;
            break;
        case kRightHigh * 4 + kLeftHigh:
            --c.north;
            break;
    }
    return false;
}

i32 PointInPolygon(std::span<const IntPoint> ring, IntPoint q) {
    if (ring.size() < 2) return 0;
    EdgeCrossings crossings;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        if (AccumulateEdgeCrossings(ring[i], ring[i + 1], q, crossings)) return -1;
    }
    const bool crossed =
        crossings.east != 0 || crossings.west != 0 || crossings.north != 0 || crossings.south != 0;
    return crossed ? 1 : 0;
}

SegmentProjection ProjectOnSegment(DoublePoint a, DoublePoint b, DoublePoint p) {
    const f64 lengthSquared = DistanceSquared(a, b);
    SegmentProjection result;
    if (lengthSquared != 0.0) {
        result.t = ((a.x - p.x) * (a.x - b.x) + (a.y - p.y) * (a.y - b.y)) / lengthSquared;
    }
    DoublePoint nearest = a;
    if (result.t >= 1.0) {
        nearest = b;
    } else if (result.t > 0.0) {
        nearest = DoublePoint{a.x + result.t * (b.x - a.x), a.y + result.t * (b.y - a.y)};
    }
    result.distanceSquared = DistanceSquared(nearest, p);
    return result;
}

f64 DistanceSquared(DoublePoint a, DoublePoint b) {
    const f64 dx = a.x - b.x;
    const f64 dy = a.y - b.y;
    return dx * dx + dy * dy;
}

f64 TurnAngleInt(IntPoint a, IntPoint b, IntPoint c) {
    // Converted before subtracting: the i32 differences could overflow.
    const auto f = [](i32 value) { return static_cast<f64>(value); };
    return TurnAngle(f(b.x) - f(a.x), f(b.y) - f(a.y), f(c.x) - f(b.x), f(c.y) - f(b.y));
}

f64 TurnAngleDouble(DoublePoint a, DoublePoint b, DoublePoint c) {
    return TurnAngle(b.x - a.x, b.y - a.y, c.x - b.x, c.y - b.y);
}

f64 WrapAngles(f64 a, f64 b, f64 half) {
    return WrapOnce(WrapOnce(a, half) - WrapOnce(b, half), half);
}

f64 IntPointDistance(IntPoint a, IntPoint b) {
    const f64 dx = static_cast<f64>(b.x) - static_cast<f64>(a.x);
    const f64 dy = static_cast<f64>(b.y) - static_cast<f64>(a.y);
    return std::sqrt(dx * dx + dy * dy);
}

f64 ExactPolylineLength(std::span<const IntPoint> points) {
    f64 length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += IntPointDistance(points[i - 1], points[i]);
    return length;
}

i32 PolylineLength(std::span<const IntPoint> points) {
    return RoundToInt(ExactPolylineLength(points));
}

}  // namespace mv
