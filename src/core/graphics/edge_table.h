#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// Whether the edge table works on quarter pixels (fills: rows are sub-rows) or on whole pixels
// (mask writes: every coordinate shifted right by 2).
enum class EdgeUnit { QuarterPixels, Pixels };

// The lowest and highest row the edges cross (each of their rows gets a crossing); low > high
// when none does.
struct RowRange {
    i32 low = 0;
    i32 high = -1;
};

// Records where the path's edges cross each row, sorted in each row's list. False when a list
// could not grow: the build then empties every row it touched, so that no crossing of it is left
// for the next fill.
bool BuildEdgeTable(RasterCanvas* canvas, EdgeUnit unit, RowRange& rows);

}  // namespace mv
