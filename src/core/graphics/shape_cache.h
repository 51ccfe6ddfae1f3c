#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// Fills the path exactly as CanvasFillPath does, keeping the coverage of paths that lie well
// within the canvas: the same path again, moved by whole pixels, then paints the kept coverage
// instead of being filled anew. Glyphs drawn at the same quarter-pixel phase are such paths, and
// a map redrawn while it pans draws its names at the same phases frame after frame.
void CanvasFillRepeatedPath(RasterCanvas* canvas, ColourRef colour);

// Frees what the canvas keeps for repeated paths.
void FreeShapeCache(RasterCanvas* canvas);

}  // namespace mv
