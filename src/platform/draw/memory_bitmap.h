#pragma once

#include <memory>
#include <optional>

#include "platform/draw/device_context.h"

namespace mv::platform {

// The widest and tallest bitmap drawing off the screen may ask for.
inline constexpr i32 kLargestBitmapSide = 4096;

// A bitmap in the screen's 16-bit format that owns its pixels: what drawing off the screen
// draws on before the result is copied to where it shows. Movable, not copyable.
class MemoryBitmap {
public:
    MemoryBitmap(MemoryBitmap&& other) noexcept;
    MemoryBitmap& operator=(MemoryBitmap&& other) noexcept;
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;
    ~MemoryBitmap() = default;

    // What a device context selects to draw on the pixels.
    Bitmap16* Get() { return &bitmap_; }
    const Bitmap16& Pixels() const { return bitmap_; }
    i32 Width() const { return bitmap_.width; }
    i32 Height() const { return bitmap_.height; }

private:
    friend std::optional<MemoryBitmap> CreateCompatibleBitmap(HDC dc, i32 width, i32 height);
    MemoryBitmap(std::unique_ptr<u16[]> pixels, const Bitmap16& bitmap);

    std::unique_ptr<u16[]> pixels_;
    Bitmap16 bitmap_;
};

// A black bitmap of `width` x `height` pixels laid out as the bitmap selected into `dc` (the
// screen's format when it has none). None when a side is below 1 or above kLargestBitmapSide, or
// the memory cannot be had.
std::optional<MemoryBitmap> CreateCompatibleBitmap(HDC dc, i32 width, i32 height);

// A new context in its first state with nothing to draw on yet, for a MemoryBitmap to be
// selected into; every context here draws alike, so `dc` only says whose it is like.
std::unique_ptr<DeviceContext> CreateCompatibleDC(HDC dc);

}  // namespace mv::platform
