#pragma once

#include "core/draw/context/draw_context.h"
#include "core/window/speed_value_colour.h"
#include "platform/int_types.h"

namespace mv {

// The colour with its lightness divided by `divisor` (hue and saturation kept); as it is for a
// divisor of 0.
ColourRef DimColour(jDrawContext& context, ColourRef colour, f64 divisor);

}  // namespace mv
