#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <vector>

#include "core/map/context/context.h"
#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// Where a pixel lies against the rectangle (left, top, right, bottom, all inside): the bits of
// the borders it lies beyond, 0 inside.
inline u32 PixelOutcode(const ViewRect& r, IntPoint p) {
    return (p.x < r.left ? kOutLeft : 0u) | (p.x > r.right ? kOutRight : 0u) |
           (p.y < r.top ? kOutTop : 0u) | (p.y > r.bottom ? kOutBottom : 0u);
}

// The x of the line through a and b at the height y, and its y at the abscissa x, rounded half
// away from zero. The line must not lie along that height or abscissa.
i32 SegmentXAtY(f64 y, IntPoint a, IntPoint b);
i32 SegmentYAtX(f64 x, IntPoint a, IntPoint b);

// Where the segment from `outside` (outcode `code`) to `other` meets the border on the side of
// `outside`: on the vertical edge it lies beyond, moved to the horizontal edge when that
// crossing lies within the rectangle's width. A segment that passes beside a corner keeps a
// point outside. Computed from the outside end, so that a reversed segment gives the same point.
IntPoint BorderPoint(const ViewRect& rect, IntPoint outside, u32 code, IntPoint other);

// Cuts polylines of pixels into the pieces that lie in a rectangle. Keeps its work buffer from
// polyline to polyline, so that a caller drawing many polylines allocates once.
class PolylineClipper {
public:
    // Hands every piece of `points` inside `rect` to `onPiece` (a callable taking
    // std::span<const IntPoint>), in order. A piece that leaves the rectangle ends on its border
    // and the next starts where the line comes back; a segment between two outside points on
    // different sides is handed on as a piece of two border points even when it passes beside a
    // corner. The piece lives in the clipper's buffer until the next piece: the callback must
    // not clip with the same clipper. Nothing when the buffer cannot be had.
    template <typename OnPiece>
    requires std::invocable<OnPiece&, std::span<const IntPoint>>
    void Clip(std::span<const IntPoint> points, const ViewRect& rect, OnPiece&& onPiece);

private:
    // Room for `count` points; false when memory ran out.
    bool Reserve(std::size_t count);

    std::vector<IntPoint> piece_;
};

template <typename OnPiece>
requires std::invocable<OnPiece&, std::span<const IntPoint>>
void PolylineClipper::Clip(std::span<const IntPoint> points, const ViewRect& rect,
                           OnPiece&& onPiece) {
    // A piece holds at most every point: an entry or exit on the border stands in for the
    // outside point it was cut from.
    if (points.empty() || !Reserve(points.size())) return;
    IntPoint* const piece = piece_.data();
    std::size_t count = 0;
    IntPoint previous = points[0];
    u32 previousCode = PixelOutcode(rect, previous);
    if (previousCode == 0) piece[count++] = previous;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const IntPoint point = points[i];
        const u32 code = PixelOutcode(rect, point);
        if (code == 0 || (code & previousCode) == 0) {
            if (previousCode != 0) {
                piece[0] = BorderPoint(rect, previous, previousCode, point);
                count = 1;
            }
            if (code == 0) {
                piece[count++] = point;
            } else {
                piece[count++] = BorderPoint(rect, point, code, previous);
                onPiece(std::span<const IntPoint>(piece, count));
                count = 0;
            }
        }
        previous = point;
        previousCode = code;
    }
    if (count != 0) onPiece(std::span<const IntPoint>(piece, count));
}

}  // namespace mv::classic
