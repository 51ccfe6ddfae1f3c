#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/draw/portrayal/dash_pattern.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/points.h"

namespace mv {

// The band of a dash piece in the perspective view, ready to be filled as one closed figure: the
// piece moved by minus and plus the half width gives the corners B0, B1 and A0, A1 (0 at its
// start, 1 at its end), projected and given in the order B1, B0, A0, A1. Nothing for a piece
// whose ends are equal or not finite, in the plan view (a band piece is a plain line there), and
// as soon as a projected corner lies outside the style's clip rectangle.
std::optional<std::array<DoublePoint, 4>> BandPiecePolygon(const DashPiece& piece,
                                                           const DashStyle& style,
                                                           const PerspectiveTransform& transform);

// The points of an arrow piece, held without the heap: arrows are drawn by the dozen a frame.
struct ArrowPolygon {
    std::array<DoublePoint, 8> points;
    u32 count = 0;

    bool empty() const { return count == 0; }
    std::span<const DoublePoint> Points() const { return std::span(points).first(count); }
};

// The arrow of a dash piece: a triangle with its point at the piece's start and its base, two
// half widths wide, across the end; four points with the start repeated to close it. A hollow
// arrow adds the same triangle inset by 1 pixel (0.15 in the perspective view), four more points.
// The path moves to points 0 and 4 and draws lines to the others; filled by pairs of crossings,
// the inner triangle stays open and leaves an outline. In the perspective view every point is
// projected, and one outside the style's clip rectangle drops the piece. Empty for a piece whose
// ends are equal or not finite, or for a half width that is not positive.
ArrowPolygon ArrowPiecePolygon(const DashPiece& piece, const DashStyle& style,
                               const PerspectiveTransform& transform);

}  // namespace mv
