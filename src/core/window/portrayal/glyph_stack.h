#pragma once

#include "core/window/portrayal/object_styles.h"
#include "platform/int_types.h"

namespace mv {

// Where the next glyph of a text object stands: each glyph is placed relative to the one
// before, so its angle (tenths of a degree, 0..3599) and shift (whole pixels) carry over.
struct GlyphStack {
    i64 angle = 0;
    i64 shiftX = 0;
    i64 shiftY = 0;
};

// Moves the stack on by one style: its offset "x", "y" (hundredths of a millimetre, times
// `pixelsPerHundredthMm`) turned by its turn "o" (degrees, clockwise), the turn added to the
// angle, and `extraAngle` (tenths) on top.
void AdvanceGlyphStack(GlyphStack& stack, const PortrayalStyle& style, f64 pixelsPerHundredthMm,
                       i32 extraAngle);

}  // namespace mv
