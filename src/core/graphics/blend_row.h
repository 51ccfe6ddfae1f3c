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

// Canvases up to this wide keep their quarter columns within 16 bits.
inline constexpr i32 kMaxCrossingRowWidth = 8000;

// Whether BlendCrossingRows565 blends rows `width` pixels wide.
bool CanBlendCrossingRows565(i32 width);

// The pixel rows of a fill whose sub-rows are each crossed twice, blended onto 5-6-5 pixels
// (`width` a row, at most kMaxCrossingRowWidth): `down` and `up` hold the two crossings of each
// sub-row (quarter columns, either may be the left one), of which sub-rows `low` to `high` count.
// Each adds its span's quarter columns to the pixels it touches, cut to the row, as the coverage
// row does: 16 for a whole pixel. The crossings of a pixel row's four sub-rows are read even
// where some do not count. False, blending nothing, where the rows cannot be blended this way
// (no SSE2, or too wide).
bool BlendCrossingRows565(u16* pixels, i32 width, const i16* down, const i16* up, i32 low, i32 high,
                          u16 colour);

// A figure of a fill crossing each of its sub-rows twice: `down` and `up` hold the two crossings
// of each sub-row (quarter columns, either may be the left one), of which sub-rows `low` to
// `high` count (none where low > high).
struct CrossingFigure {
    const i16* down;
    const i16* up;
    i32 low;
    i32 high;
};

// As BlendCrossingRows565 for a fill by the even-odd rule of two such figures, as a hollow arrow
// is: a sub-row crossed by both has its four crossings sorted and filled by pairs, the two
// spans' quarter columns adding up in the pixels they share as they do in the coverage row.
bool BlendTwoFigureRows565(u16* pixels, i32 width, const CrossingFigure& first,
                           const CrossingFigure& second, u16 colour);

// Whether the blends above take 16 pixels a step where the processor has AVX2 (as they do from
// the start) or 8 with SSE2 alone, so that tests cover both ways on one machine.
void UseWideBlendBlocks(bool use);

}  // namespace mv
