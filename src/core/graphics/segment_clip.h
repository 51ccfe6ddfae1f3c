#pragma once

#include "platform/int_types.h"

namespace mv {

// Cuts the segment (x1, y1)-(x2, y2) to the square -limit..limit on both axes (Liang-Barsky),
// so that far end points keep the segment's direction while its arithmetic stays in range.
// False when no part of it lies inside.
bool ClipSegmentToSquare(f64& x1, f64& y1, f64& x2, f64& y2, f64 limit);

}  // namespace mv
