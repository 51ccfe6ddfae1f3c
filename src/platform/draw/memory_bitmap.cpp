#include "platform/draw/memory_bitmap.h"

#include <new>
#include <utility>

namespace mv::platform {

MemoryBitmap::MemoryBitmap(std::unique_ptr<u16[]> pixels, const Bitmap16& bitmap)
    : pixels_(std::move(pixels)), bitmap_(bitmap) {}

MemoryBitmap::MemoryBitmap(MemoryBitmap&& other) noexcept
    : pixels_(std::move(other.pixels_)), bitmap_(std::exchange(other.bitmap_, Bitmap16{})) {}

MemoryBitmap& MemoryBitmap::operator=(MemoryBitmap&& other) noexcept {
    pixels_ = std::move(other.pixels_);
    bitmap_ = std::exchange(other.bitmap_, Bitmap16{});
    return *this;
}

std::optional<MemoryBitmap> CreateCompatibleBitmap(HDC dc, i32 width, i32 height) {
    if (width < 1 || height < 1 || width > kLargestBitmapSide || height > kLargestBitmapSide)
        return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Nothrow: a bitmap the device has no memory for is a failure to report, not a crash.
    std::unique_ptr<u16[]> pixels(new (std::nothrow) u16[count]());
    if (!pixels) return std::nullopt;
    Bitmap16 bitmap{pixels.get(), width, height, 0, 0, 0};
    const Bitmap16* like = dc != nullptr ? dc->SelectedBitmap() : nullptr;
    if (like != nullptr) {
        bitmap.redMask = like->redMask;
        bitmap.greenMask = like->greenMask;
        bitmap.blueMask = like->blueMask;
    } else {
        const ScreenFormat format = ScreenPixelFormat();
        bitmap.redMask = static_cast<u16>(format.redMask);
        bitmap.greenMask = static_cast<u16>(format.greenMask);
        bitmap.blueMask = static_cast<u16>(format.blueMask);
    }
    return MemoryBitmap(std::move(pixels), bitmap);
}

std::unique_ptr<DeviceContext> CreateCompatibleDC(HDC) {
    return std::make_unique<DeviceContext>();
}

}  // namespace mv::platform
