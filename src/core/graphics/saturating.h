#pragma once

#include <limits>

#include "platform/int_types.h"

namespace mv {

// 64-bit arithmetic that sticks at the ends of the range instead of overflowing; the text
// engine's pen and block positions use it, since line counts and widths come from texts of any
// length.
inline i64 SaturatingAdd(i64 a, i64 b) {
    i64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<i64>::max() : std::numeric_limits<i64>::min();
}

inline i64 SaturatingSub(i64 a, i64 b) {
    i64 difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<i64>::max() : std::numeric_limits<i64>::min();
}

inline i64 SaturatingMul(i64 a, i64 b) {
    i64 product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<i64>::min() : std::numeric_limits<i64>::max();
}

}  // namespace mv
