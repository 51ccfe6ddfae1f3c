#pragma once

#include <span>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jChart;
class jRouter;

// The three arrays of a correction file: speed entries (bits 0-7 class, bits 8-29 line, bit 30
// backward only, bit 31 forward only), no-turn pairs (the first `removed` entries the removed
// restrictions, the rest added ones; `removed` 0: every pair flips) and one-way entries (bits
// 0-7 code 1 to 3, bits 8-31 line).
struct RoadEditArrays {
    std::span<const u32> speeds;
    std::span<const u32> noTurns;
    u32 removed = 0;
    std::span<const u32> oneWays;
};

// Applies the arrays to the router's tables and edges. Entries that name line 0 or a line
// beyond the chart's, a class above 127, a one-way code outside 1 to 3, or both speed
// directions at once are skipped, and so are pairs with such a line. Throws std::bad_alloc when
// memory runs out, before any change.
void ApplyRoadEdits(jRouter& router, const RoadEditArrays& edits);

// Makes product corrections part of the map's own state: restriction objects of one pair whose
// restriction is removed are reused for the added ones (lines replaced) or disabled (link type
// 127), and `editList` becomes the new edit list of the chart: the added pairs left over (codes
// 124 and 125), the speeds of both directions below 121 and the one-way rules (codes 121 to
// 123). Skips the entries ApplyRoadEdits skips. Throws std::bad_alloc when memory runs out,
// before any change.
void PrepareRoadEdits(jChart& chart, const RoadEditArrays& edits, EngineVector<u32>& editList);

}  // namespace mv
