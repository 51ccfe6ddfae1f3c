#pragma once

#include "platform/int_types.h"

namespace mv {

// Sine and cosine of an angle in radians rounded to the nearest whole degree (halves away from
// zero) and looked up in the degree tables. Offsets and headings built from them point exactly
// one of 360 ways, and come out the same on every run and in both editions.
f64 TableSinRad(f64 radians);
f64 TableCosRad(f64 radians);

}  // namespace mv
