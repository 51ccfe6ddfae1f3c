#pragma once

#include "core/draw/context/draw_context.h"
#include "platform/int_types.h"

namespace mv {

// A colour as its three channels.
struct RgbValue {
    i32 red = 0;
    i32 green = 0;
    i32 blue = 0;
    friend constexpr bool operator==(const RgbValue&, const RgbValue&) = default;
};

// The colour of a speed or jam value, from red (0) through yellow (50) to green (100 and above).
RgbValue SpeedValueColour(i32 value);

// The colour with its lightness divided by `divisor` (hue and saturation kept); as it is for a
// divisor of 0.
ColourRef DimColour(jDrawContext& context, ColourRef colour, f64 divisor);

}  // namespace mv
