#pragma once

#include <array>

#include "platform/int_types.h"

namespace mv {

// The scale denominators that zooming in and out steps through, ascending.
inline constexpr std::array<f64, 21> kZoomScales{
    1000,   2500,   5000,   7500,   10000,   15000,   20000,   30000,    50000,    75000,   125000,
    200000, 300000, 500000, 750000, 1000000, 2000000, 5000000, 10000000, 25000000, 50000000};

// The next smaller scale denominator (zooming in); false when there is none.
bool NextSmallerScale(f64& scale);
// The next larger scale denominator (zooming out); beyond the table it doubles.
bool NextLargerScale(f64& scale);

}  // namespace mv
