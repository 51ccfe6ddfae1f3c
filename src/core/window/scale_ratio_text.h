#pragma once

#include <string>

#include "platform/int_types.h"

namespace mv {

// "1 : 1 234 567": the scale denominator rounded, its digits grouped by three from the right
// with a blank between the groups. Both editions write their scale ratio so.
std::u16string NumericScaleText(f64 scale);

}  // namespace mv
