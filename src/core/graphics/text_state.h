#pragma once

#include "core/graphics/raster_canvas.h"
#include "core/window/portrayal/text_alignment.h"

namespace mv {

// Selecting the font and the text state. Each returns 1 on success and 0 when the canvas is not
// one, has no font set or a value is out of range (sizes 3.0..1500.0, width factors
// 30.0..300.0, spacings -70.0..300.0, angles finite); nothing changes on failure.

// Width factor 95.0 and spacing 5.0.
i32 CanvasSelectFont(RasterCanvas* canvas, const char16_t* name, u32 firstStyle, u32 secondStyle,
                     u32 underline, i32 outline, f64 size, f64 angle, ColourRef colour);
i32 CanvasSelectFontEx(RasterCanvas* canvas, const char16_t* name, u32 firstStyle, u32 secondStyle,
                       u32 underline, i32 outline, f64 size, f64 widthFactor, f64 spacing,
                       f64 angle, ColourRef colour);
// The first font whose name begins with the requested one, without regard to case ("S52-x"
// matches every "S52-" font), else the first font of the file; then its style. Names longer
// than the selected-name buffer are cut. 0 without a font set, fonts or a name.
i32 CanvasFindFont(RasterCanvas* canvas, const char16_t* name, u32 firstStyle, u32 secondStyle,
                   u32 underline, i32 outline);
// The font CanvasFindFont takes for `name` when one answers to it; null when it would fall back
// to the first font.
const Font* FontNamed(const FontSet& set, const char16_t* name);
i32 CanvasSetTextSize(RasterCanvas* canvas, f64 size);
// Degrees counter-clockwise.
i32 CanvasSetTextAngle(RasterCanvas* canvas, f64 degrees);
// The baseline's direction on the screen (y down) as a unit vector x 256; the stored angle
// becomes -1.0, so that any angle set later is computed afresh.
i32 CanvasSetTextDirection(RasterCanvas* canvas, i32 c, i32 s);
i32 CanvasSetTextColour(RasterCanvas* canvas, ColourRef colour);
i32 CanvasSetTextAlign(RasterCanvas* canvas, u32 flags);

// The style slot of a request: (outline ? 4 : 0) + (firstStyle ? 1 : 0) + (secondStyle ? 2 : 0).
u32 StyleSlot(u32 firstStyle, u32 secondStyle, i32 outline);
// Selects the style in slot `slot` (0..7) of the selected font; false without one.
bool SelectStyleSlot(RasterCanvas* canvas, u32 slot, u32 underline);

}  // namespace mv
