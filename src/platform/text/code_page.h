#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// The device's ANSI code page: 1251 when $LANG starts with "ru", else 1252; $MARAVEL_CODEPAGE
// (1251 or 1252) overrides it. The environment is read on every call.
u32 AnsiCodePage();

}  // namespace mv::platform

namespace mv {

// The shell's conversions between 8-bit text in a code page (1251, 1252, or 0 for the ANSI code
// page) and UTF-16, with the device's rules:
// - `length` -1 means `text` is zero-terminated, and the terminator is converted and counted;
//   a length of 0 or below -1, or a null `text`, fails.
// - `capacity` 0 asks for the size needed and writes nothing; a buffer too small for the whole
//   result fails and is left untouched; a negative capacity, or a null buffer with a capacity,
//   fails.
// - An unknown code page fails.
// They return the units (or bytes) written or needed, and 0 on failure.
i32 MultiByteToWideString2(u32 codePage, const char* text, i32 length, char16_t* buffer,
                           i32 capacity);
// A unit the code page cannot represent becomes '?'.
i32 WideToMultiByteString(u32 codePage, const char16_t* text, i32 length, char* buffer,
                          i32 capacity);

// The code page that names UTF-8 text.
inline constexpr u32 kUtf8CodePage = 65001;

// Text of any length in a code page (as above, or UTF-8) as UTF-16; empty for an unknown code
// page.
std::u16string CodePageToUtf16(u32 codePage, std::string_view text);

}  // namespace mv
