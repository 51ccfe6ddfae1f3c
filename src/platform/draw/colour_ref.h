#pragma once

#include "platform/int_types.h"

namespace mv::platform {

// A colour as the device's drawing calls take it: 0x00BBGGRR.
using ColourRef = u32;

// What GetPixel reports for a point with no pixel behind it.
inline constexpr ColourRef kInvalidColour = 0xFFFFFFFF;

constexpr ColourRef RgbColour(u8 red, u8 green, u8 blue) {
    return static_cast<ColourRef>(red) | static_cast<ColourRef>(green) << 8 |
           static_cast<ColourRef>(blue) << 16;
}

constexpr u8 RedOf(ColourRef colour) {
    return static_cast<u8>(colour);
}
constexpr u8 GreenOf(ColourRef colour) {
    return static_cast<u8>(colour >> 8);
}
constexpr u8 BlueOf(ColourRef colour) {
    return static_cast<u8>(colour >> 16);
}

}  // namespace mv::platform
