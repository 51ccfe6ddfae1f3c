#pragma once

#include "platform/int_types.h"

namespace mv {

// Cuts the segment (x1, y1)-(x2, y2) to the square -limit..limit on both axes when an end point
// lies beyond it, so that far end points keep the segment's direction while the arithmetic of
// the line stays in range; the cut ends are rounded to the nearest. End points within the square
// are left as they are. False when no part of the segment lies inside.
bool ClipSegmentToSquare(i64& x1, i64& y1, i64& x2, i64& y2, i64 limit);

}  // namespace mv
