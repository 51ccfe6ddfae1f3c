#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// A one-pixel anti-aliased line between end points in sixteenths of a pixel, in a pixel value.
void DrawAntialiasedLine(RasterCanvas* canvas, i64 x1, i64 y1, i64 x2, i64 y2, u16 colour);

// The same between whole pixels, in a colour or -1 for the current colour.
void CanvasDrawThinLine(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef colour);

}  // namespace mv
