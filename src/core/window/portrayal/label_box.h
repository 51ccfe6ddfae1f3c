#pragma once

#include <array>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The box a label of `length` characters of `size` pixels takes at `anchor`, turned by `angle`
// tenths of a degree and aligned by the codes of the text drawing (horizontal 0 start, 2 end,
// 6 centre; vertical 0, 8 or 24): its two diagonals as four points, P0 to P1 + V and P1 to P0 + V.
std::array<IntPoint, 4> LabelBox(IntPoint anchor, i32 length, f64 size, i32 angle, i32 horizontal,
                                 i32 vertical);

// Whether two label boxes (as `LabelBox` gives them) overlap: their diagonals cross, or the
// parallelograms they span share some area. Boxes that only touch along a side do not overlap.
bool LabelBoxesOverlap(std::span<const IntPoint, 4> a, std::span<const IntPoint, 4> b);

// Whole degrees 0..359 of an angle in tenths, rounded to the nearest degree.
i32 TenthsToDegrees(i32 tenths);

}  // namespace mv
