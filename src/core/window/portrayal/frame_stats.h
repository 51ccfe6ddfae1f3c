#pragma once

#include "platform/int_types.h"

namespace mv {

// What the portrayal did in one frame of the map, counted as it goes; the drawing context's
// Draw starts every frame at zero.
struct FrameStats {
    // Features that the presentations went through: every feature of an ordinary cell, the
    // listed ones of the routing cell.
    u32 features = 0;
    // Of those, the ones handed to the renderer of their class.
    u32 drawn = 0;
    // Texts placed by the label rules: each text of a point symbol (a name or a sign), each road
    // label drawn and each street name of the moving scheme, once past the collision test where
    // one applies, and each numeric label once, whatever its pieces. The glyphs of text objects
    // and the glyph rows along lines are symbols, not labels.
    u32 labels = 0;
};

}  // namespace mv
