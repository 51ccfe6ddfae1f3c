#include "platform/draw/bitmap_pixels.h"

#include <algorithm>
#include <bit>

namespace mv::platform {

PixelChannel::PixelChannel(u16 mask)
    : mask_(mask), shift_(std::countr_zero(mask)), bits_(std::popcount(mask)) {}

u8 PixelChannel::Widen(u16 pixel) const {
    if (bits_ == 0) return 0;
    const u32 value = (pixel & mask_) >> shift_;
    u32 wide = 0;
    for (int filled = 0; filled < 8; filled += bits_) {
        wide = (wide << bits_) | value;
    }
    const int total = ((8 + bits_ - 1) / bits_) * bits_;
    return static_cast<u8>(wide >> (total - 8));
}

u16 PixelChannel::Narrow(u8 value) const {
    if (bits_ == 0) return 0;
    const u32 narrow = bits_ >= 8 ? u32{value} << (bits_ - 8) : u32{value} >> (8 - bits_);
    return static_cast<u16>((narrow << shift_) & mask_);
}

u16 PixelChannel::Blend(u16 under, u16 over, u32 coverage) const {
    const u32 weight = std::min<u32>(coverage, 255);
    const u32 below = (under & mask_) >> shift_;
    const u32 above = (over & mask_) >> shift_;
    const u32 mixed = (above * weight + below * (255 - weight) + 127) / 255;
    return static_cast<u16>((mixed << shift_) & mask_);
}

BitmapChannels::BitmapChannels(const Bitmap16& bitmap)
    : red_(bitmap.redMask), green_(bitmap.greenMask), blue_(bitmap.blueMask) {}

u16 BitmapChannels::ToPixel(ColourRef colour) const {
    return static_cast<u16>(red_.Narrow(RedOf(colour)) | green_.Narrow(GreenOf(colour)) |
                            blue_.Narrow(BlueOf(colour)));
}

ColourRef BitmapChannels::ToColour(u16 pixel) const {
    return RgbColour(red_.Widen(pixel), green_.Widen(pixel), blue_.Widen(pixel));
}

u16 BitmapChannels::Blend(u16 under, u16 over, u32 coverage) const {
    return static_cast<u16>(red_.Blend(under, over, coverage) |
                            green_.Blend(under, over, coverage) |
                            blue_.Blend(under, over, coverage));
}

}  // namespace mv::platform
