#pragma once

#include "core/map/geometry/rounding.h"
#include "platform/int_types.h"

namespace mv {

// The factor by which the menus scale icons and gaps on a screen of `width` x `height`: the
// smaller side against the reference width of 240 pixels, in steps of 2, 1, 2/3, 1/2, 1/3 and
// 1/4, and as it is below a quarter.
f64 UiScaleForScreen(i32 width, i32 height);
// The same for the screen of the screen-metrics object.
f64 GetUiScale();

// The nearest integer, halves away from zero.
inline i32 RoundDouble(f64 value) {
    return RoundToInt(value);
}

}  // namespace mv
