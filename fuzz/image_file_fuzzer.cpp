// The skin loader over arbitrary file contents, as a language pack's image file may hold them:
// PNG, GIF and Windows bitmaps are decoded, or refused, without reading past the bytes or taking
// memory for sides the loader refuses.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/images/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bitmap = mv::platform::DecodeImageFile(std::span<const mv::u8>(data, size));
    if (bitmap) {
        // Every pixel is there to read.
        volatile mv::u16 sum = 0;
        const mv::platform::Bitmap16& pixels = bitmap->Pixels();
        for (mv::i32 i = 0; i < pixels.width * pixels.height; ++i)
            sum = static_cast<mv::u16>(sum + pixels.pixels[i]);
    }
    return 0;
}
