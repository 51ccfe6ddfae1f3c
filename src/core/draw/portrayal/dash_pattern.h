#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// One dash (or the part of a dash on one segment) as a single segment.
struct DashPiece {
    DoublePoint start;
    DoublePoint end;
};

// What the dash-piece drawers need, handed to them with every piece.
struct DashStyle {
    i32 dc = 0;  // the device context drawn on, as the platform's handle
    f64 halfWidth = 0.0;
    bool perspective = false;
    // Set only in the perspective view: the view widened by 100 pixels to the left, to the right
    // and downward, with its top 20 pixels below the view's top. Projected corners outside it
    // drop the piece. Kept as f64 so that widening a far-out view cannot overflow.
    std::optional<ClipRect> clip;
    bool hollow = false;
    const void* context = nullptr;  // the drawing context whose canvas the drawers use

    // Fills every field; the clip rectangle from the view's minimum and maximum corners in the
    // perspective view, unset otherwise.
    void Init(i32 dcHandle, f64 pieceHalfWidth, bool hollowArrows, IntPoint viewMin,
              IntPoint viewMax, bool perspectiveView, const void* drawContext);
};

using DashPieceCallback = std::function<void(const DashPiece& piece, const DashStyle& style)>;

// Walks the polyline with a repeating pattern of lengths, dash first, then gap, dash, ..., and
// hands every stretch of a dash to `callback`, one piece per segment it covers. A dash that
// would run past the last point is emitted up to it only with `emitEnds`. Points are clamped into
// -1000..5000 first (far-away lines cost little); points with a NaN coordinate are left out.
// Segments shorter than 0.3 pixel are passed over unless the element in progress covers them
// (a repeated point covers nothing and never completes an element). A pattern
// that is empty, has a length that is not positive and finite, or repeats every less than a
// pixel draws nothing.
void WalkDashPattern(std::span<const DoublePoint> points, std::span<const f64> pattern,
                     bool emitEnds, const DashStyle& style, const DashPieceCallback& callback);

}  // namespace mv
