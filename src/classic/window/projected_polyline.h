#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <vector>

#include "classic/window/polyline_clipper.h"
#include "classic/window/tilted_transform.h"

namespace mv::classic {

// Clips polylines of the flat view again after the perspective: the flat view's pieces go
// through the transform and are cut to the window. The projected points have a buffer of their
// own and the second clipping one more, each sized to what it holds.
class ProjectedPolylineClipper {
public:
    // A piece of the flat view: the points whose projection succeeds (a failed one is clamped
    // and left out) are clipped to `rect` and their pieces handed to `onPiece`. Nothing when no
    // point projects.
    template <typename OnPiece>
    requires std::invocable<OnPiece&, std::span<const IntPoint>>
    void ProjectAndClipPiece(std::span<const IntPoint> piece, const PerspectiveTransform& transform,
                             const ViewRect& rect, OnPiece&& onPiece) {
        clipper_.Clip(Project(piece, transform, false), rect, onPiece);
    }

    // Every point projected, a clamped one in its clamped place, then clipped to `rect` and the
    // pieces handed to `onPiece`. The caller's points stay as they are.
    template <typename OnPiece>
    requires std::invocable<OnPiece&, std::span<const IntPoint>>
    void DrawProjectedPolyline(std::span<const IntPoint> points,
                               const PerspectiveTransform& transform, const ViewRect& rect,
                               OnPiece&& onPiece) {
        clipper_.Clip(Project(points, transform, true), rect, onPiece);
    }

private:
    // The projections of `points` in the clipper's own buffer: all of them, or only those that
    // succeed. Empty when the buffer cannot be had.
    std::span<const IntPoint> Project(std::span<const IntPoint> points,
                                      const PerspectiveTransform& transform, bool keepClamped);

    std::vector<IntPoint> projected_;
    PolylineClipper clipper_;
};

}  // namespace mv::classic
