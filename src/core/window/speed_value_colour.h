#pragma once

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
// Both editions colour their speed signs and jams so.
RgbValue SpeedValueColour(i32 value);

}  // namespace mv
