#pragma once

#include <string_view>

#include "platform/int_types.h"

namespace mv {

// Numbers at the start of a UTF-16 text, read as the C library reads them from wide texts, so
// that style texts written for the device read the same here. Each returns how many units it
// read; when the text does not begin with a number the value is 0 and nothing is read.

// As wcstod: leading white space, a sign, then the longest valid decimal or hexadecimal ("0x")
// number, or "inf", "infinity", "nan" (with an optional "(payload)") in any case. Too large
// gives infinity, too small 0.
std::size_t ReadDecimal(std::u16string_view text, f64& value);

// As wcstoul with a 32-bit unsigned long: leading white space, a sign (minus negates modulo
// 2^32), in base 16 an optional "0x", then digits of `base` (2..36); too large sticks at the
// largest value.
std::size_t ReadUnsigned(std::u16string_view text, u32 base, u32& value);

}  // namespace mv
