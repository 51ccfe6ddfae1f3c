#pragma once

#include <cstddef>

#include "core/graphics/raster_canvas.h"

namespace mv {

class LineShapeCache;

// A thick line's polygon placed on the canvas: what decides its side crossings up to a move by
// whole quarter pixels (the line's run and rise and its width in quarter pixels, its ends), and
// its first end, from which the crossings are measured. Only a line whose polygon lies wholly
// within the canvas, where nothing of it is cut, is kept or painted from what was kept.
struct LineShapePlacement {
    u64 key = 0;
    i64 x = 0;
    i64 y = 0;
    bool keepable = false;
};

// The placement of the line from (x1, y1) to (x2, y2), in quarter pixels, `width` quarter pixels
// wide, its ends chamfered or flat.
LineShapePlacement PlaceLineShape(const RasterCanvas* canvas, i64 x1, i64 y1, i64 x2, i64 y2,
                                  i32 width, bool chamfered);

// Paints the crossings kept for the placement's shape, moved to its first end, exactly as filling
// the line's polygon would; false when none are kept.
bool CanvasPaintKeptLineShape(RasterCanvas* canvas, const LineShapePlacement& placement,
                              ColourRef colour);

// Fills the canvas's path, the polygon of the placed line, as CanvasFillPath does, and keeps its
// side crossings where the placement allows and memory does. A line of the same run, rise, width
// and ends drawn again anywhere within the canvas is then painted without its edges being walked.
void CanvasFillLineShapePath(RasterCanvas* canvas, const LineShapePlacement& placement,
                             ColourRef colour);

// The bytes the canvas keeps for lines drawn again: 0 before the first line kept.
std::size_t LineShapeCacheBytes(const RasterCanvas* canvas);

}  // namespace mv
