#pragma once

#include <array>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// The box the older edition gives a text of `length` characters `height` pixels high at
// `anchor`, turned by `angle` tenths of a degree and aligned by the text drawing's codes: its
// baseline from the anchor (left 0), to it (right 2) or around it (centre 6), 4/7 of the height
// a character long, and its other edge the height across it (top 0), back over it (bottom 8) or
// half of that (baseline 24). As two diagonals: P0 to P1 + V and P1 to P0 + V.
std::array<IntPoint, 4> ClassicTextBox(IntPoint anchor, std::size_t length, i32 height, i32 angle,
                                       u32 alignment);

// Whether the text may be drawn: always while label collision is off; else when its box
// overlaps none placed in this frame, and then its box is kept (while there is room).
bool ClaimTextBox(bool collision, const std::array<IntPoint, 4>& box);

}  // namespace mv::classic
