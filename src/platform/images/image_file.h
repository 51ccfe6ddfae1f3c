#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/draw/memory_bitmap.h"

namespace mv::platform {

// The shell's image-file loader, for the skins of the language packs: a PNG, GIF or BMP file as
// a bitmap in the screen's 16-bit format, its colours narrowed channel by channel. Files over
// kLargestImageFileBytes, images with a side over kLargestImageSide and anything malformed or
// cut short are refused: nothing, and the line "image refused: PATH" goes to the error log.
std::optional<MemoryBitmap> ReadImageFile(const std::filesystem::path& path);

// The bytes of a PNG, GIF or BMP file as ReadImageFile makes them, without the log line.
std::optional<MemoryBitmap> DecodeImageFile(std::span<const u8> bytes);

}  // namespace mv::platform
