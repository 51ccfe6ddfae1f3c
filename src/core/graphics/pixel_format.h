#pragma once

#include "platform/device_context.h"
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

// (colour * weight + pixel * (16 - weight)) / 16 per channel; weight 0..16 (larger counts as 16).
u16 BlendPixelValue(const PixelFormat& format, u16 pixel, u32 weight, u16 colour);

// (a * weight + b * (256 - weight)) / 256 per channel; weight 0..256 (larger counts as 256).
u16 BlendColourValue(const PixelFormat& format, u16 a, u16 b, u32 weight);

}  // namespace mv
