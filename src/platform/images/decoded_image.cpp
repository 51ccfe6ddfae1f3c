#include "platform/images/decoded_image.h"

#include <new>

namespace mv::platform {

std::optional<DecodedImage> MakeDecodedImage(i32 width, i32 height) {
    if (!ImageSidesAllowed(width, height)) return std::nullopt;
    DecodedImage image{width, height, {}};
    try {
        image.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return image;
}

}  // namespace mv::platform
