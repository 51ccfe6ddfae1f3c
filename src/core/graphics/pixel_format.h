#pragma once

#include <algorithm>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

using platform::ColourRef;

// How a 16-bit pixel holds red, green and blue: a mask per channel and the shift that moves a
// channel of a 0x00BBGGRR colour onto its mask (right for positive shifts, left for negative).
struct PixelFormat {
    i8 redShift = 0;
    i8 greenShift = 0;
    i8 blueShift = 0;
    u16 redMask = 0;
    u16 greenMask = 0;
    u16 blueMask = 0;
};

// The screen's bit-field masks when it reports 16 bits with masks, else 5-6-5; each shift puts
// the top bits of the colour's 8-bit channel at the top of the mask.
PixelFormat PixelFormatFromScreen(const platform::ScreenFormat& screen);

u16 ColourToPixel(const PixelFormat& format, ColourRef colour);

// Blending is inline: it runs for every anti-aliased edge pixel of every fill and glyph.
namespace detail {

// One channel of a weighted mean; the result never leaves the mask, whatever the weights.
inline u32 MixChannel(u32 a, u32 b, u32 mask, u32 weight, u32 total, int shift) {
    const u32 value = ((a & mask) * weight + (b & mask) * (total - weight)) >> shift;
    return std::min(value, mask) & mask;
}

inline u16 Mix(const PixelFormat& f, u16 a, u16 b, u32 weight, u32 total, int shift) {
    return static_cast<u16>(MixChannel(a, b, f.redMask, weight, total, shift) |
                            MixChannel(a, b, f.greenMask, weight, total, shift) |
                            MixChannel(a, b, f.blueMask, weight, total, shift));
}

}  // namespace detail

// (colour * weight + pixel * (16 - weight)) / 16 per channel; weight 0..16 (larger counts as 16).
inline u16 BlendPixelValue(const PixelFormat& format, u16 pixel, u32 weight, u16 colour) {
    return detail::Mix(format, colour, pixel, std::min<u32>(weight, 16), 16, 4);
}

inline bool Is565(const PixelFormat& format) {
    return format.redMask == 0xF800 && format.greenMask == 0x07E0 && format.blueMask == 0x001F;
}

// BlendPixelValue for the 5-6-5 format with weight 0..16, the same to the bit: green moves into
// the upper half, so that all three channels are weighted by one multiplication each, with room
// for the products between them.
inline u16 BlendPixelValue565(u16 pixel, u32 weight, u16 colour) {
    constexpr u32 kChannels = 0x07E0F81F;
    const u32 a = (colour | u32{colour} << 16) & kChannels;
    const u32 b = (pixel | u32{pixel} << 16) & kChannels;
    const u32 mixed = ((a * weight + b * (16 - weight)) >> 4) & kChannels;
    return static_cast<u16>(mixed | mixed >> 16);
}

// (a * weight + b * (256 - weight)) / 256 per channel; weight 0..256 (larger counts as 256).
inline u16 BlendColourValue(const PixelFormat& format, u16 a, u16 b, u32 weight) {
    return detail::Mix(format, a, b, std::min<u32>(weight, 256), 256, 8);
}

}  // namespace mv
