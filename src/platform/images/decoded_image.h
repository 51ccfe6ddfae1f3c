#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// The largest image file and the widest or tallest image that the skin loader decodes: a skin
// is a button or an icon, so anything bigger is a mistake or an attack, refused before any pixel
// memory is taken.
inline constexpr std::size_t kLargestImageFileBytes = 8u << 20;
inline constexpr i32 kLargestImageSide = 2048;

// A decoded image as 8-bit red, green, blue triples, row after row from the top, with
// transparent pixels already turned into the key colour.
struct DecodedImage {
    i32 width = 0;
    i32 height = 0;
    std::vector<u8> rgb;
};

// The colour that stands for "transparent" in the skins: magenta, 0xFF00FF.
inline constexpr u8 kKeyRed = 0xFF;
inline constexpr u8 kKeyGreen = 0x00;
inline constexpr u8 kKeyBlue = 0xFF;

// A black image of allowed sides with its memory taken; nothing when memory is refused.
std::optional<DecodedImage> MakeDecodedImage(i32 width, i32 height);

// Whether a decoder may allocate an image of this size.
inline bool ImageSidesAllowed(i64 width, i64 height) {
    return width >= 1 && height >= 1 && width <= kLargestImageSide && height <= kLargestImageSide;
}

// A PNG of any colour type and depth (palette, grey, 16-bit and alpha expanded; alpha below 128
// gives the key colour); nothing when the bytes are not a whole, valid PNG of allowed sides.
std::optional<DecodedImage> DecodePng(std::span<const u8> bytes);

// A Windows bitmap with a BITMAPINFOHEADER, uncompressed, of 8 bits with a palette or 24 or 32
// bits (the fourth byte unread), bottom-up or top-down; nothing for any other or a cut file.
std::optional<DecodedImage> DecodeBmp(std::span<const u8> bytes);

// The first frame of a GIF (87a or 89a, interlaced or not) on its logical screen: its
// transparent index and whatever the frame leaves uncovered give the key colour; nothing when
// the bytes are cut or malformed, no colour map applies, an index lies past its colour map or a
// side is not allowed.
std::optional<DecodedImage> DecodeGif(std::span<const u8> bytes);

}  // namespace mv::platform
