#pragma once

#include <array>
#include <new>
#include <span>
#include <vector>

#include "core/map/geometry/points.h"
#include "core/window/portrayal/line_geometry.h"

namespace mv {

// Pieces of a clipped polyline up to this many points are rounded on the stack.
inline constexpr std::size_t kStackPiecePoints = 64;

// Hands `use` a visible piece of a clipped polyline rounded to whole pixels. Short pieces stay on
// the stack; a longer one is copied to the heap, and when that copy cannot be had the piece is
// left out.
template <typename Use>
void WithRoundedPiece(std::span<const DoublePoint> piece, Use&& use) {
    std::array<IntPoint, kStackPiecePoints> stackPoints;
    std::vector<IntPoint> heapPoints;
    std::span<IntPoint> rounded;
    if (piece.size() <= kStackPiecePoints) {
        rounded = std::span(stackPoints).first(piece.size());
    } else {
        try {
            heapPoints.resize(piece.size());
        } catch (const std::bad_alloc&) {
            return;
        }
        rounded = heapPoints;
    }
    RoundPointsToInt(piece, rounded);
    use(std::span<const IntPoint>(rounded));
}

}  // namespace mv
