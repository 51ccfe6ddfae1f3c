#include "core/graphics/pixel_format.h"

#include <algorithm>
#include <bit>

namespace mv {
namespace {

i8 ShiftFor(u16 mask, int channelTop) {
    return static_cast<i8>(channelTop - std::bit_width(mask));
}

u16 ChannelOf(ColourRef colour, i8 shift, u16 mask) {
    const u32 moved = shift <= 0 ? colour << -shift : colour >> shift;
    return static_cast<u16>(moved & mask);
}

// One channel of a weighted mean; the result never leaves the mask, whatever the weights.
u32 MixChannel(u32 a, u32 b, u32 mask, u32 weight, u32 total, int shift) {
    const u32 value = ((a & mask) * weight + (b & mask) * (total - weight)) >> shift;
    return std::min(value, mask) & mask;
}

u16 Mix(const PixelFormat& f, u16 a, u16 b, u32 weight, u32 total, int shift) {
    return static_cast<u16>(MixChannel(a, b, f.redMask, weight, total, shift) |
                            MixChannel(a, b, f.greenMask, weight, total, shift) |
                            MixChannel(a, b, f.blueMask, weight, total, shift));
}

}  // namespace

PixelFormat PixelFormatFromScreen(const platform::ScreenFormat& screen) {
    PixelFormat format;
    if (screen.bitsPerPixel == 16 && screen.redMask != 0) {
        format.redMask = static_cast<u16>(screen.redMask);
        format.greenMask = static_cast<u16>(screen.greenMask);
        format.blueMask = static_cast<u16>(screen.blueMask);
    } else {
        format.redMask = 0xF800;
        format.greenMask = 0x07E0;
        format.blueMask = 0x001F;
    }
    format.redShift = ShiftFor(format.redMask, 8);
    format.greenShift = ShiftFor(format.greenMask, 16);
    format.blueShift = ShiftFor(format.blueMask, 24);
    return format;
}

u16 ColourToPixel(const PixelFormat& f, ColourRef colour) {
    return static_cast<u16>(ChannelOf(colour, f.redShift, f.redMask) |
                            ChannelOf(colour, f.greenShift, f.greenMask) |
                            ChannelOf(colour, f.blueShift, f.blueMask));
}

u16 BlendPixelValue(const PixelFormat& format, u16 pixel, u32 weight, u16 colour) {
    return Mix(format, colour, pixel, std::min<u32>(weight, 16), 16, 4);
}

u16 BlendColourValue(const PixelFormat& format, u16 a, u16 b, u32 weight) {
    return Mix(format, a, b, std::min<u32>(weight, 256), 256, 8);
}

}  // namespace mv
