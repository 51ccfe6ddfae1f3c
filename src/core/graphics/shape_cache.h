#pragma once

#include <cstddef>

#include "core/graphics/raster_canvas.h"

namespace mv {

// What decides a glyph's outline on the canvas, up to a move by whole pixels: the glyph of the
// style (its entry of the style's glyph offsets), the text's direction and scale, and the pen's
// place within its pixel, reduced to the steps at which any of the glyph's points can change.
struct GlyphShapeKey {
    const u32* glyph = nullptr;
    i32 c = 0;
    i32 s = 0;
    i32 kx = 0;
    i32 ky = 0;
    i32 phaseX = 0;  // 1/262144 pixel
    i32 phaseY = 0;

    friend bool operator==(const GlyphShapeKey&, const GlyphShapeKey&) = default;
};

// A pen in 1/262144 pixel split into its pixel and the key of the glyph drawn from it.
struct GlyphPlacement {
    GlyphShapeKey key;
    i64 pixelX = 0;
    i64 pixelY = 0;
};

// The placement of glyph `glyphOffset` (an entry of the style's glyph offsets) drawn with the
// canvas's text state from the pen (penX, penY).
GlyphPlacement PlaceGlyph(const TextState& text, const u32* glyphOffset, i64 penX, i64 penY);

// Paints the coverage kept for the glyph's key, moved to its pixel, exactly as filling its path
// would; false when none is kept or the glyph would not lie well within the canvas there.
bool CanvasPaintKeptGlyph(RasterCanvas* canvas, const GlyphPlacement& placement, ColourRef colour);

// Fills the canvas's path, the outline of the placed glyph, as CanvasFillPath does, and keeps
// its coverage when it lies well within the canvas and memory allows. A glyph drawn again at
// the same phase, however far away by whole pixels, is then painted without being laid out.
void CanvasFillGlyphPath(RasterCanvas* canvas, const GlyphPlacement& placement, ColourRef colour);

// The bytes the canvas keeps for glyphs drawn again: 0 before the first glyph.
std::size_t GlyphCacheBytes(const RasterCanvas* canvas);

}  // namespace mv
