#pragma once

#include <span>

#include "platform/int_types.h"

namespace mv {

// The first two bytes of a map cell, little-endian.
inline constexpr u16 kCellMagic = 0x6274;

// Whether `head`, the first bytes of a file, begin as a map archive does ("PK", the zip
// signature).
bool BeginsAsMapArchive(std::span<const u8> head);

// Whether `head` begins as a map archive or as a map cell: a file that does and still cannot be
// read is a damaged map, one that does not is no map at all.
bool BeginsAsMapDocument(std::span<const u8> head);

}  // namespace mv
