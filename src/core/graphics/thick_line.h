#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// floor(sqrt(n)) and what is left over, n - root x root.
struct IntRoot {
    u16 root = 0;
    u32 remainder = 0;
};
IntRoot IntSqrtBits(u32 n);

// Ignored above 200; below 1 gives 1. Stored in quarter pixels.
void CanvasSetPenWidth(RasterCanvas* canvas, i32 pixels);
// Ignored above 200.0 or when not a number; at most 1.0 gives 1.0.
void CanvasSetPenWidthF(RasterCanvas* canvas, f64 pixels);

// A width argument in quarter pixels: -1 (truncated) gives the pen, above 0 up to 200.0 pixels
// gives x 4 + 0.5 truncated, anything else -1 for invalid.
i32 PenWidthToQuarters(const RasterCanvas* canvas, f64 pixels);

// Lines of any width: a width of one pixel draws the anti-aliased thin line, other widths fill
// a polygon built into the path (flat or chamfered ends); a line of the run, rise, width and ends
// of one filled before paints that one's kept crossings instead and leaves the path as it was.
// Integer widths are pixels 1..200 or -1 for the pen; colours a COLORREF or -1 for the current
// colour.
void CanvasDrawLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, i32 width,
                    ColourRef colour);
void CanvasDrawChamferedLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, i32 width,
                             ColourRef colour);
void CanvasDrawFlatLineF(RasterCanvas* canvas, f64 x1, f64 y1, f64 x2, f64 y2, f64 width,
                         ColourRef colour);
void CanvasDrawLineF(RasterCanvas* canvas, f64 x1, f64 y1, f64 x2, f64 y2, f64 width,
                     ColourRef colour);

}  // namespace mv
