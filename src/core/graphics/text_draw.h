#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// Texts are UTF-16; a length below 0 means up to the terminating 0. The reference point is
// placed by the canvas's alignment; nothing is drawn without a selected font or text, or when
// x or y lies outside the canvas's text coordinate limit (-8191..8191). Drawing replaces the
// canvas's path with glyph outlines.
void CanvasDrawText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text, i32 length);
// The same at a point in f64 pixels; coordinates that are not finite draw nothing.
void CanvasDrawTextF(RasterCanvas* canvas, f64 x, f64 y, const char16_t* text, i32 length);

// The text in the outline style of the requested style in the outline colour, then in the
// requested style in the fill colour; the canvas is left in the requested style and fill colour.
void CanvasDrawOutlinedText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text, i32 length,
                            u32 firstStyle, u32 secondStyle, u32 underline, ColourRef outlineColour,
                            ColourRef fillColour);
// The same with the font's style slots 4 and then 0, underline off.
void CanvasDrawOutlinedPlainText(RasterCanvas* canvas, i32 x, i32 y, const char16_t* text,
                                 i32 length, ColourRef outlineColour, ColourRef fillColour);

}  // namespace mv
