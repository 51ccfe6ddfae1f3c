#pragma once

#include "platform/int_types.h"

namespace mv {

// Text alignment flags, as the platform's text calls take them.
inline constexpr u32 kAlignHorizontalMask = 6;  // 0 left, 2 right, 6 centre (4 counts as left)
inline constexpr u32 kAlignRight = 2;
inline constexpr u32 kAlignCentre = 6;
inline constexpr u32 kAlignVerticalMask = 24;  // 0 top, 8 bottom, 24 baseline (16 counts as top)
inline constexpr u32 kAlignBottom = 8;
inline constexpr u32 kAlignBaseline = 24;

}  // namespace mv
