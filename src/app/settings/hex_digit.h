#pragma once

#include <optional>

#include "platform/int_types.h"

namespace mv {

// The value of a hexadecimal digit of either case; none for any other character.
constexpr std::optional<u8> HexDigitValue(char16_t unit) {
    if (unit >= u'0' && unit <= u'9') return static_cast<u8>(unit - u'0');
    if (unit >= u'a' && unit <= u'f') return static_cast<u8>(unit - u'a' + 10);
    if (unit >= u'A' && unit <= u'F') return static_cast<u8>(unit - u'A' + 10);
    return std::nullopt;
}

}  // namespace mv
