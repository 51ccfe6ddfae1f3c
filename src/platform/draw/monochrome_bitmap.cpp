#include "platform/draw/monochrome_bitmap.h"

namespace mv::platform {
namespace {

// Each channel of a monochrome pixel is the same single bit, so that a colour's channels, each
// cut to its top bit, join into one.
constexpr u16 kMonochromeMask = 1;

}  // namespace

bool IsMonochrome(const Bitmap16& bitmap) {
    return bitmap.redMask == kMonochromeMask && bitmap.greenMask == kMonochromeMask &&
           bitmap.blueMask == kMonochromeMask;
}

std::optional<MemoryBitmap> CreateMonochromeBitmap(i32 width, i32 height) {
    Bitmap16 layout{nullptr, 0, 0, kMonochromeMask, kMonochromeMask, kMonochromeMask};
    DeviceContext like;
    like.SelectBitmap(&layout);
    return CreateCompatibleBitmap(&like, width, height);
}

}  // namespace mv::platform
