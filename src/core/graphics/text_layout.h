#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// Texts are UTF-16; a length below 0 means up to the terminating 0.

// Lays the text out into the canvas's line table: line feeds end lines, every other character
// adds its advance to its line's width. False without a selected font or text, or when the line
// table cannot grow (it is then left empty).
bool CanvasLayoutText(RasterCanvas* canvas, const char16_t* text, i32 length);

// cx: the widest line in whole pixels; cy: lines x size, rounded. 0 when nothing was measured.
i32 CanvasGetTextExtent(RasterCanvas* canvas, platform::Size* out, const char16_t* text,
                        i32 length);

// The selected font's height, ascent, descent and internal leading in pixels at the text size.
i32 CanvasGetFontMetrics(RasterCanvas* canvas, platform::TextMetrics* out);

// The glyph the text engine draws for a character code: the map's entry when the code lies
// inside the map, else the entry of code 0.
u16 GlyphToDraw(const Font& font, char16_t code);

// How far a glyph of the selected style moves the pen along the baseline, in 1/1024 pixel: its
// advance at the text's width scale plus the spacing step. Measuring and drawing both use it.
inline i64 GlyphAdvance(const TextState& text, u16 glyph) {
    return text.sp + i64{text.advances[glyph]} * text.kx;
}

}  // namespace mv
