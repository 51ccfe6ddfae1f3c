#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// The radii that the distance screen offers, in metres, after "everywhere".
inline constexpr i32 kSearchRadii[] = {500, 1000, 2000, 3000, 4000, 5000, 10000, 15000, 20000};
// No radius reaches further than this, in metres.
inline constexpr i32 kLargestSearchRadius = 20'000'000;

// A row of the distance screen: `format` (the pack's "@within") with its first "%s" replaced by
// the radius in kilometres ("0.5" below one, whole ones above); every other character, a '%'
// too, stands for itself.
std::u16string WithinRowText(std::u16string_view format, i32 metres);

// The radius typed as kilometres: the decimal number the text starts with, times 1000 and
// truncated; 0 for no number, a negative one or one that is not finite, and at most
// kLargestSearchRadius.
i32 TypedSearchRadius(std::u16string_view text);

}  // namespace mv
