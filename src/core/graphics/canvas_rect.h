#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// Rows, columns and rectangles in whole pixels, corners inclusive and in any order, cut to the
// canvas. Alpha is the weight of the new colour, 0..256; 256 and above is opaque.

void CanvasHLine(RasterCanvas* canvas, i32 x1, i32 x2, i32 y, ColourRef colour);
void CanvasHLineAlpha(RasterCanvas* canvas, i32 x1, i32 x2, i32 y, ColourRef colour, u16 alpha);
void CanvasVLine(RasterCanvas* canvas, i32 x, i32 y1, i32 y2, ColourRef colour);
void CanvasVLineAlpha(RasterCanvas* canvas, i32 x, i32 y1, i32 y2, ColourRef colour, u16 alpha);
void CanvasFillRect(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour);
void CanvasFillRectAlpha(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour,
                         u16 alpha);
void CanvasFrameRect(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour);
// The top and bottom rows from left + 1 to right - 1, then both columns in full: a one-row
// rectangle is so blended twice.
void CanvasFrameRectAlpha(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour,
                          u16 alpha);

// The blending step of the operations above, for a row the caller has already cut to the
// canvas (x0 <= x1).
void BlendHSpan(RasterCanvas* canvas, i32 x0, i32 x1, i32 y, u16 colour, u32 alpha);

// The rectangle with corners in any order, cut to the canvas; false when nothing is left.
struct PixelBox {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
};
bool ClampBox(const RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, PixelBox& box);

}  // namespace mv
