#include "core/window/portrayal/glyph_stack.h"

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {

void AdvanceGlyphStack(GlyphStack& stack, const PortrayalStyle& style, f64 pixelsPerHundredthMm,
                       i32 extraAngle) {
    f64 ox = style.x * pixelsPerHundredthMm;
    f64 oy = style.y * pixelsPerHundredthMm;
    if (style.o != 0.0) {
        const i32 degrees = WholeDegrees(style.o);
        const f64 c = CosDeg(degrees);
        const f64 s = SinDeg(degrees);
        const f64 turnedX = ox * c + oy * s;
        oy = ox * s + oy * c;
        ox = turnedX;
        // The glyphs turn clockwise by the style's turn.
        stack.angle = (stack.angle + RoundToInt(kTenthsPerTurn - 10.0 * style.o)) % kTenthsPerTurn;
    }
    stack.angle = (stack.angle + extraAngle) % kTenthsPerTurn;
    if (stack.angle < 0) stack.angle += kTenthsPerTurn;
    stack.shiftX += RoundToInt(ox);
    stack.shiftY += RoundToInt(oy);
}

}  // namespace mv
