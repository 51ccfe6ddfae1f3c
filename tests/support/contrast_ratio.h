#pragma once

#include <algorithm>
#include <cmath>

#include "platform/draw/colour_ref.h"

namespace mv::test {

// The relative luminance of a colour (0x00BBGGRR), from its sRGB channels made linear.
inline f64 Luminance(platform::ColourRef colour) {
    const auto linear = [](u32 channel) {
        const f64 v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(platform::RedOf(colour)) + 0.7152 * linear(platform::GreenOf(colour)) +
           0.0722 * linear(platform::BlueOf(colour));
}

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for one
// colour, 21 for black and white; text wants at least 4.5.
inline f64 ContrastRatio(platform::ColourRef a, platform::ColourRef b) {
    const f64 la = Luminance(a);
    const f64 lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace mv::test
