#include "platform/png_file.h"

#include <png.h>

#include <bit>
#include <cstring>

namespace mv::platform {
namespace {

// One channel of a pixel widened to 8 bits: the channel's bits repeated from the top down.
struct Channel {
    explicit Channel(u16 channelMask)
        : mask(channelMask),
          shift(std::countr_zero(channelMask)),
          bits(std::popcount(channelMask)) {}

    u8 Widen(u16 pixel) const {
        if (bits == 0) return 0;
        const u32 value = (pixel & mask) >> shift;
        u32 wide = 0;
        for (int filled = 0; filled < 8; filled += bits) {
            wide = (wide << bits) | value;
        }
        const int total = ((8 + bits - 1) / bits) * bits;
        return static_cast<u8>(wide >> (total - 8));
    }

    u16 mask;
    int shift;
    int bits;
};

}  // namespace

std::vector<u8> BitmapToRgb(const Bitmap16& bitmap) {
    std::vector<u8> rgb;
    if (bitmap.pixels == nullptr || bitmap.width <= 0 || bitmap.height <= 0) return rgb;
    const Channel red(bitmap.redMask), green(bitmap.greenMask), blue(bitmap.blueMask);
    const std::size_t count = static_cast<std::size_t>(bitmap.width) * bitmap.height;
    rgb.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        const u16 pixel = bitmap.pixels[i];
        rgb.push_back(red.Widen(pixel));
        rgb.push_back(green.Widen(pixel));
        rgb.push_back(blue.Widen(pixel));
    }
    return rgb;
}

bool WritePng(const std::filesystem::path& path, const Bitmap16& bitmap) {
    const std::vector<u8> rgb = BitmapToRgb(bitmap);
    if (rgb.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGB;
    const int written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    return written != 0;
}

}  // namespace mv::platform
