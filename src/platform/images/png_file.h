#pragma once

#include <filesystem>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv::platform {

// The pixels of `bitmap` as 8-bit red, green, blue triples, row after row; each channel is
// widened from its mask's bits by repeating them, so that full intensity stays 255.
std::vector<u8> BitmapToRgb(const Bitmap16& bitmap);

// Writes `bitmap` as an 8-bit RGB PNG file. False when the bitmap is empty or the file cannot
// be written.
bool WritePng(const std::filesystem::path& path, const Bitmap16& bitmap);

}  // namespace mv::platform
