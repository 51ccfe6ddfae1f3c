#include "core/window/speed_value_colour.h"

#include <algorithm>

#include "core/map/geometry/rounding.h"

namespace mv {

RgbValue SpeedValueColour(i32 value) {
    // Steps of 5.1 taken exactly as 255 / 50: a quarter of the way is 127.5, which rounds up, where
    // the nearest double to 5.1 would fall short of it.
    if (value <= 50) return {255, RoundToInt(255.0 * value / 50.0), 0};
    const i32 capped = std::min(value, 100);
    return {RoundToInt(255.0 * (100 - capped) / 50.0), 255, 0};
}

}  // namespace mv
