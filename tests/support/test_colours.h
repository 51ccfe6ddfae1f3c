#pragma once

#include "platform/draw/colour_ref.h"

namespace mv::test {

// The plain colours the drawing tests paint and look for, defined once for all of them.
inline constexpr platform::ColourRef kWhite = platform::RgbColour(255, 255, 255);
inline constexpr platform::ColourRef kBlack = platform::RgbColour(0, 0, 0);
inline constexpr platform::ColourRef kRed = platform::RgbColour(255, 0, 0);
inline constexpr platform::ColourRef kBlue = platform::RgbColour(0, 0, 255);

}  // namespace mv::test
