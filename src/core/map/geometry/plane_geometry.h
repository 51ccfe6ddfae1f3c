#pragma once

#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// Which way a -> b -> c turns: 1 counter-clockwise (with y growing upwards), -1 clockwise,
// 0 when the three points are collinear. Exact for every i32 coordinate.
i32 Orientation(IntPoint a, IntPoint b, IntPoint c);

// Whether b lies on the closed segment a-c.
bool IsPointOnSegment(IntPoint a, IntPoint b, IntPoint c);
// Whether b lies on the segment a-c and is neither a nor c.
bool IsPointInsideSegment(IntPoint a, IntPoint b, IntPoint c);

// How segment a-b meets segment c-d, as flags; 0 when they do not meet. Segments that are not
// collinear get exactly one code; collinear ones get the union of the codes 1..128 that hold.
// Callers that only ask "do they touch" test for nonzero.
namespace segment_touch {
inline constexpr u32 kAInsideCD = 1;
inline constexpr u32 kAEqualsC = 2;
inline constexpr u32 kAEqualsD = 4;
inline constexpr u32 kBInsideCD = 8;
inline constexpr u32 kBEqualsC = 16;
inline constexpr u32 kBEqualsD = 32;
inline constexpr u32 kCInsideAB = 64;
inline constexpr u32 kDInsideAB = 128;
inline constexpr u32 kCross = 256;
}  // namespace segment_touch
u32 SegmentsIntersect(IntPoint a, IntPoint b, IntPoint c, IntPoint d);

// The signed crossings of the four half-lines from the query point (west, south, east, north)
// accumulated over the edges of a ring.
struct EdgeCrossings {
    i32 west = 0;
    i32 south = 0;
    i32 east = 0;
    i32 north = 0;
};

// Adds the edge p0 -> p1 to `crossings` for point q; true (and `crossings` untouched) when q
// lies on the edge.
bool AccumulateEdgeCrossings(IntPoint p0, IntPoint p1, IntPoint q, EdgeCrossings& crossings);

// Where q lies against a ring whose last point repeats its first: 1 inside, 0 outside, -1 on
// the boundary. Fewer than two points give 0.
i32 PointInPolygon(std::span<const IntPoint> ring, IntPoint q);

struct SegmentProjection {
    f64 t = 0.0;                // position of the foot of p along a -> b, not clamped; 0 if a = b
    f64 distanceSquared = 0.0;  // from p to the nearest point of the segment
};
SegmentProjection ProjectOnSegment(DoublePoint a, DoublePoint b, DoublePoint p);

f64 DistanceSquared(DoublePoint a, DoublePoint b);

// The change of heading at b on the way a -> b -> c, in radians in [-pi, pi]; positive turns
// are counter-clockwise.
f64 TurnAngleInt(IntPoint a, IntPoint b, IntPoint c);
f64 TurnAngleDouble(DoublePoint a, DoublePoint b, DoublePoint c);

// a - b brought into [-half, half], for angles in a period of 2 * half (pi for radians, 180 for
// degrees). Each of a and b is assumed to be within one period of that range.
f64 WrapAngles(f64 a, f64 b, f64 half);

// The distance of two integer points, computed in doubles.
f64 IntPointDistance(IntPoint a, IntPoint b);

// The length of the polyline through `points`, unrounded; 0 for fewer than two points.
f64 ExactPolylineLength(std::span<const IntPoint> points);

// The length of the polyline through `points`, rounded half away from zero; 0 for fewer than
// two points.
i32 PolylineLength(std::span<const IntPoint> points);

}  // namespace mv
