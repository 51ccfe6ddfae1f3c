#pragma once

#include <span>

#include "core/graphics/raster_canvas.h"
#include "core/map/geometry/points.h"

namespace mv {

inline constexpr u8 kPointMove = 1;  // starts a figure
inline constexpr u8 kPointLine = 2;  // an edge from the point before
// Path coordinates are kept within this many quarter pixels of the origin.
inline constexpr i32 kPathLimit = 32000;

// Empties the path (the figure start stays as it is).
void CanvasBeginPath(RasterCanvas* canvas);
// A point in whole pixels.
void CanvasAddPointInt(RasterCanvas* canvas, i32 x, i32 y, u8 kind);
// A point in pixels, stored as x x 4 + 0.5 truncated; a coordinate that is not finite is refused.
void CanvasAddPoint(RasterCanvas* canvas, f64 x, f64 y, u8 kind);
// The points in pixels as CanvasAddPoint would add them one by one, the first a move when `move`
// and the others lines.
void CanvasAddPoints(RasterCanvas* canvas, std::span<const DoublePoint> points, bool move);
// Appends a copy of the path's first point as an edge.
void CanvasClosePath(RasterCanvas* canvas);
// Closes the current figure when it has three points or more, else drops it.
void CanvasEndFigure(RasterCanvas* canvas);

// Appends a point in quarter pixels, clamped to the path range; a point equal to the last one
// in place and kind is not repeated. False when the storage could not grow and the point was
// lost (the capacity is then 0, so the next append starts again from 32).
bool AppendPathPoint(RasterCanvas* canvas, i64 x, i64 y, u8 kind);

// A point in quarter pixels, before it is clamped to the path range.
struct QuarterPoint {
    i64 x;
    i64 y;
};

// Empties the path and appends the points as one figure (the first a move, the others lines),
// exactly as CanvasBeginPath and AppendPathPoint for each would, but at once: thick lines
// replace the path with their polygon for every segment they draw.
void SetPathFigure(RasterCanvas* canvas, std::span<const QuarterPoint> points);

}  // namespace mv
