#pragma once

#include <algorithm>
#include <utility>

#include "core/graphics/edge_table.h"

namespace mv {

// Sorts a row's packed crossings.
void SortCrossings(i16* crossings, i32 count);

// Hands the spans of a sub-row's list of the winding table to `take(start, end)`: two crossings,
// the same way round as open figures may leave them, give the span between them as a pair
// would; more, sorted, give the spans where the path winds round at least once.
template <typename Take>
void ForEachWindingSpan(EdgeRow& row, Take&& take) {
    i16* crossings = row.crossings.data();
    const i32 count = row.count;
    if (count == 2) {
        const i32 a = UnpackWindingCrossing(crossings[0]).x;
        const i32 b = UnpackWindingCrossing(crossings[1]).x;
        take(std::min(a, b), std::max(a, b));
        return;
    }
    SortCrossings(crossings, count);
    i32 winding = 0;
    i32 start = 0;
    for (i32 i = 0; i < count; ++i) {
        // Of two crossings at one place, the one that brings the winding back to 0 goes first:
        // spans that meet there end and start as pairs of crossings would have them. Only then
        // is the next one looked at, packed as it is.
        if (winding != 0 && i + 1 < count && SameWindingPlace(crossings[i], crossings[i + 1]) &&
            winding + WindingStep(crossings[i + 1]) == 0) {
            std::swap(crossings[i], crossings[i + 1]);
        }
        const WindingCrossing crossing = UnpackWindingCrossing(crossings[i]);
        if (winding == 0) start = crossing.x;
        winding += crossing.down ? 1 : -1;
        if (winding == 0) take(start, crossing.x);
    }
}

// Hands the spans of a sub-row's list of the winding table by the even-odd rule to
// `take(start, end)`: its crossings sorted, by pairs.
template <typename Take>
void ForEachEvenOddSpan(EdgeRow& row, Take&& take) {
    i16* crossings = row.crossings.data();
    SortCrossings(crossings, row.count);
    for (i32 i = 0; i + 1 < row.count; i += 2)
        take(UnpackWindingCrossing(crossings[i]).x, UnpackWindingCrossing(crossings[i + 1]).x);
}

// What a look at a row's crossings, unsorted, tells without walking them: that they bound one
// span, from `start` to `end`, as ForEachWindingSpan would give it; that they do not; or nothing,
// when two going opposite ways lie at one place, the row has many crossings or more of one way
// than of the other.
enum class OneSpanAnswer { Yes, No, Unknown };

struct OneSpanLook {
    OneSpanAnswer answer = OneSpanAnswer::Unknown;
    i32 start = 0;
    i32 end = 0;
};

OneSpanLook LookForOneWindingSpan(const EdgeRow& row);

// The same answered by walking the row's crossings, which sorts them: Yes or No.
OneSpanLook WalkForOneWindingSpan(EdgeRow& row);

}  // namespace mv
