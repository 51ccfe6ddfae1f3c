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

}  // namespace mv
