#pragma once

#include "core/graphics/edge_table.h"
#include "core/graphics/raster_canvas.h"

namespace mv {

// Fills the path by the even-odd rule with 4 x 4 samples a pixel, in the colour or, given -1,
// the canvas's current colour; in mask mode only pixels whose mask bit is set change.
void CanvasFillPath(RasterCanvas* canvas, ColourRef colour);
// The same by the nonzero winding rule: figures that overlap, each going round the same way, fill
// as their union, every pixel blended once.
void CanvasFillPathNonZero(RasterCanvas* canvas, ColourRef colour);

// Fills the rows of the canvas's two-sided table, as BuildFigureTable leaves it for one figure,
// exactly as filling that figure's path would.
void CanvasFillSideTable(RasterCanvas* canvas, const RowRange& rows, ColourRef colour);

// A rectangle of pixels: columns left .. left + width - 1, rows top .. top + height - 1.
struct CoverageBox {
    i32 left = 0;
    i32 top = 0;
    i32 width = 0;
    i32 height = 0;
};

// What a fill of the path would paint, without painting: each pixel's coverage (16 full, 1..15
// partial, more where spans pile up) written row by row into `cells`, which holds the box and
// starts at 0. Coverage outside the box is dropped. False when the edge table could not be built.
bool CanvasPathCoverage(RasterCanvas* canvas, const CoverageBox& box, u8* cells);

// Paints `count` coverage cells onto pixel row `pixelRow` from column `left`, as a fill would.
void PaintCoverageRow(RasterCanvas* canvas, i32 pixelRow, i32 left, const u8* cells, i32 count,
                      u16 colour);

// Sets (set nonzero) or clears the mask bits of the path's interior, on whole pixels.
void CanvasMaskPath(RasterCanvas* canvas, u32 set);

}  // namespace mv
