#include "platform/images/png_file.h"

#include <png.h>

#include <cstring>

#include "platform/draw/bitmap_pixels.h"

namespace mv::platform {

std::vector<u8> BitmapToRgb(const Bitmap16& bitmap) {
    std::vector<u8> rgb;
    if (bitmap.pixels == nullptr || bitmap.width <= 0 || bitmap.height <= 0) return rgb;
    const PixelChannel red(bitmap.redMask), green(bitmap.greenMask), blue(bitmap.blueMask);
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
