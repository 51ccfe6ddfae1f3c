#include <png.h>

#include <cstring>
#include <new>

#include "platform/images/decoded_image.h"

namespace mv::platform {
namespace {

// libpng's simplified reader keeps its error jump inside the library: a bad file comes back as
// a zero result, so no C++ object is ever jumped over.
class PngReadImage {
public:
    PngReadImage() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~PngReadImage() { png_image_free(&image_); }
    PngReadImage(const PngReadImage&) = delete;
    PngReadImage& operator=(const PngReadImage&) = delete;

    png_image* operator->() { return &image_; }
    png_image* Get() { return &image_; }

private:
    png_image image_;
};

constexpr u8 kOpaqueFrom = 128;

}  // namespace

std::optional<DecodedImage> DecodePng(std::span<const u8> bytes) {
    if (bytes.empty() || bytes.size() > kLargestImageFileBytes) return std::nullopt;
    PngReadImage image;
    if (png_image_begin_read_from_memory(image.Get(), bytes.data(), bytes.size()) == 0)
        return std::nullopt;
    // The header's sides are checked before any pixel memory is asked for: a small file may
    // claim a huge image.
    if (!ImageSidesAllowed(image->width, image->height)) return std::nullopt;
    image->format = PNG_FORMAT_RGBA;
    const std::size_t width = image->width;
    const std::size_t height = image->height;
    std::vector<u8> rgba;
    try {
        rgba.resize(width * height * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (png_image_finish_read(image.Get(), nullptr, rgba.data(), 0, nullptr) == 0)
        return std::nullopt;

    std::optional<DecodedImage> decoded =
        MakeDecodedImage(static_cast<i32>(width), static_cast<i32>(height));
    if (!decoded) return std::nullopt;
    for (std::size_t i = 0, o = 0; i < rgba.size(); i += 4, o += 3) {
        const bool opaque = rgba[i + 3] >= kOpaqueFrom;
        decoded->rgb[o] = opaque ? rgba[i] : kKeyRed;
        decoded->rgb[o + 1] = opaque ? rgba[i + 1] : kKeyGreen;
        decoded->rgb[o + 2] = opaque ? rgba[i + 2] : kKeyBlue;
    }
    return decoded;
}

}  // namespace mv::platform
