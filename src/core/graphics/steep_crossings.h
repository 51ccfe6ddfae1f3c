#pragma once

#include "platform/int_types.h"

namespace mv {

// The crossings of `count` rows of a steep edge, one row after another: out[i] is x plus
// floor((numerator + i step) / divisor) columns, or minus for a leftward edge. Exact while
// numerator + count x step stays below 2^50 (edges between 16-bit points stay below 2^36), for
// crossings that fit 16 bits.
void StoreSteepCrossings(i16* out, i32 count, i32 x, bool leftward, u64 numerator, u64 step,
                         u64 divisor);

}  // namespace mv
