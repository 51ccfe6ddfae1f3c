#pragma once

#include "platform/draw/colour_ref.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::platform {

// One colour channel of a 16-bit pixel, laid out by its mask.
class PixelChannel {
public:
    explicit PixelChannel(u16 mask);

    // The channel as 8 bits: its bits repeated from the top down, so that full intensity
    // stays 255.
    u8 Widen(u16 pixel) const;
    // The top bits of an 8-bit value, in place on the mask.
    u16 Narrow(u8 value) const;
    // This channel of `over` laid on that of `under` with coverage 0 (none) to 255 (all).
    u16 Blend(u16 under, u16 over, u32 coverage) const;

private:
    u16 mask_;
    int shift_;
    int bits_;
};

// The conversions between colours and the pixels of one bitmap, by the bitmap's masks.
class BitmapChannels {
public:
    explicit BitmapChannels(const Bitmap16& bitmap);

    u16 ToPixel(ColourRef colour) const;
    ColourRef ToColour(u16 pixel) const;
    // `over` laid on `under` with coverage 0 (none) to 255 (all), channel by channel.
    u16 Blend(u16 under, u16 over, u32 coverage) const;

private:
    PixelChannel red_;
    PixelChannel green_;
    PixelChannel blue_;
};

}  // namespace mv::platform
