#pragma once

#include <array>

#include "platform/int_types.h"

namespace mv::platform {

// The characters of bytes 0x80..0xFF of an 8-bit code page (bytes below 0x80 are ASCII). A byte
// the code page leaves undefined stands for the C1 control point of the same value, so that every
// byte survives a round trip through UTF-16.
using HighHalf = std::array<char16_t, 128>;

struct UnitAndByte {
    char16_t unit;
    u8 byte;
};

struct CodePageTable {
    HighHalf unitOfByte;  // indexed by byte - 0x80
    // The same pairs ordered by unit, so that the way back is a binary search.
    std::array<UnitAndByte, 128> byteOfUnit;
};

// Windows code pages 1251 (Cyrillic) and 1252 (Western); nullptr for any other.
const CodePageTable* FindCodePageTable(u32 codePage);

}  // namespace mv::platform
