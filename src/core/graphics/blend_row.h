#pragma once

#include "platform/int_types.h"

namespace mv {

// Blends `count` pixels of the 5-6-5 format toward the colour, each by its weight (0 leaves the
// pixel, 16 and more set it), the same to the bit as BlendPixelValue565. Pixels from `count` up
// to `reach` (not included) may be read and written back unchanged, their weights being 0: they
// let the last pixels go in a whole block.
void BlendRow565(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour);

// As BlendRow565, each weight being the cell plus the sum of the steps up to its own; cells and
// steps are emptied as they are read. The running sum never drops below 0 and ends at 0; steps
// and cells from `count` up to `reach` must be empty.
void SumAndBlendRow565(u16* pixels, u8* cells, i8* steps, i32 count, i32 reach, u16 colour);

}  // namespace mv
