#pragma once

#include <cstddef>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The rectangle lines are clipped to, in view pixels; a point on its border is inside.
struct ClipRect {
    f64 left = 0;
    f64 top = 0;
    f64 right = 0;
    f64 bottom = 0;
};

// The bits of an outcode: which borders of the rectangle a point lies beyond.
inline constexpr u32 kOutLeft = 1;
inline constexpr u32 kOutTop = 2;
inline constexpr u32 kOutRight = 4;
inline constexpr u32 kOutBottom = 8;

// Where a point lies against the rectangle: left or right, plus above or below; 0 inside.
// Inline: the clippers take it for every point.
inline u32 Outcode(const ClipRect& r, const DoublePoint& p) {
    return (p.x < r.left ? kOutLeft : 0u) | (p.x > r.right ? kOutRight : 0u) |
           (p.y < r.top ? kOutTop : 0u) | (p.y > r.bottom ? kOutBottom : 0u);
}

// The point moved onto the rectangle where it lies outside; returns its outcode.
u32 ClampToView(const ClipRect& rect, const DoublePoint& point, DoublePoint& clamped);

// A segment from (x0, y0) to (x1, y1) and where it crosses a height or an abscissa.
struct ClipSegment {
    f64 x0, y0, x1, y1;
};
f64 ClipXAtY(f64 y, const ClipSegment& segment);
f64 ClipYAtX(f64 x, const ClipSegment& segment);

// The border points of a segment that starts outside the rectangle (outcode `from`, beyond the
// border the clipper is named after) and ends at outcode `to`, which shares no bit with `from`:
// writes 1 or 2 points to `out` and returns how many. The corner clippers write nothing and
// return 0 for an outcode that cannot follow their corner; the edge clippers take every outcode
// without their near border's bit, and expect no other.
u32 ClipFromVerticalEdge(const ClipRect& rect, u32 to, const ClipSegment& segment, f64 nearEdge,
                         f64 farEdge, DoublePoint* out);
u32 ClipFromHorizontalEdge(const ClipRect& rect, u32 to, const ClipSegment& segment, f64 nearEdge,
                           f64 farEdge, DoublePoint* out);
u32 ClipFromTopLeft(const ClipRect& rect, u32 to, const ClipSegment& segment, DoublePoint* out);
u32 ClipFromTopRight(const ClipRect& rect, u32 to, const ClipSegment& segment, DoublePoint* out);
u32 ClipFromBottomLeft(const ClipRect& rect, u32 to, const ClipSegment& segment, DoublePoint* out);
u32 ClipFromBottomRight(const ClipRect& rect, u32 to, const ClipSegment& segment, DoublePoint* out);

// Clips a mapped line to the rectangle without breaking rings: points outside are clamped onto
// the border and the crossings of the border are inserted, while points that add nothing
// (repeats, runs along one border, points in one corner region) are left out. `work` is the
// room the points are built in, at least ClipWorkSize of the line's points (else nothing is
// clipped and the result is 0); the clipped line is work[1 .. result].
u32 ClipLineToView(const ClipRect& rect, std::span<const DoublePoint> mapped,
                   std::span<DoublePoint> work);

// Slot 0 is a sentinel, and a point adds at most three slots: two border points and itself.
constexpr std::size_t ClipWorkSize(std::size_t points) {
    return 3 * points + 2;
}

}  // namespace mv
