#pragma once

#include <array>

#include "app/resources/command_ids.h"

namespace mv {

// The scale presets' denominators, from kCommandFirstScale on.
inline constexpr std::array<f64, kCommandLastScale - kCommandFirstScale + 1> kScalePresets{
    1000,   2000,   5000,   10000,  20000,   25000,   50000,   75000,    100000,
    200000, 250000, 500000, 750000, 1000000, 2000000, 5000000, 10000000, 250000000};

}  // namespace mv
