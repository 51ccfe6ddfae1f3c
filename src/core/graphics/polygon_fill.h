#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// Fills the path by the even-odd rule with 4 x 4 samples a pixel, in the colour or, given -1,
// the canvas's current colour; in mask mode only pixels whose mask bit is set change.
void CanvasFillPath(RasterCanvas* canvas, ColourRef colour);

// Sets (set nonzero) or clears the mask bits of the path's interior, on whole pixels.
void CanvasMaskPath(RasterCanvas* canvas, u32 set);

}  // namespace mv
