#pragma once

#include <optional>

#include "platform/draw/memory_bitmap.h"

namespace mv::platform {

// A bitmap of one bit a pixel: every pixel is 0 (black) or 1 (white). Drawing on it sets 1 for
// white and 0 for black; a colour counts as white when any of its channels is at half intensity
// or more, and the blended edges of text and shapes fall on the nearer of the two. Its pixels
// read back as black or white.
bool IsMonochrome(const Bitmap16& bitmap);

// A black monochrome bitmap of `width` x `height` pixels; none for a side below 1 or above
// kLargestBitmapSide, or without the memory.
std::optional<MemoryBitmap> CreateMonochromeBitmap(i32 width, i32 height);

}  // namespace mv::platform
