#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// A vertical gradient over the rectangle (corners in any order, cut to the canvas): c1 belongs
// to the edge y1 and c2 to the edge y2, whichever is on top. Nothing unless at least two rows
// remain; equal colours fill the rectangle.
void CanvasGradientRect(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef c1,
                        ColourRef c2);
// The same with the alpha (0..256) also running from a1 at y1 to a2 at y2, blended.
void CanvasGradientRectAlpha(RasterCanvas* canvas, i32 x1, i32 y1, i32 x2, i32 y2, ColourRef c1,
                             ColourRef c2, u16 a1, u16 a2);

}  // namespace mv
