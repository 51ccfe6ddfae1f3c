#pragma once

#include "core/graphics/raster_canvas.h"

namespace mv {

// The lowest and highest row the edges cross (each of their rows gets a crossing); low > high
// when none does.
struct RowRange {
    i32 low = 0;
    i32 high = -1;
};

// Records where the path's edges cross each row of whole pixels (every coordinate shifted right
// by 2), sorted in each row's list, for writing a mask. False when a list could not grow: the
// build then empties every row it touched, so that no crossing of it is left for the next write.
bool BuildEdgeTable(RasterCanvas* canvas, RowRange& rows);

// The side tables a path has, as BuildFigureTable finds it.
enum class FigureTable { None, OneFigure, TwoFigures };

// For a path that is one closed figure whose edges run down once and up once, as convex
// polygons and thick lines do: every row in `first` has exactly two crossings, which go into the
// canvas's side crossings on quarter pixels (those of the downward edges first, then those of the
// upward ones, each indexed by row) instead of sorted lists. With `twoFigures`, the same for a
// path of two such figures, as a hollow arrow is: the first figure's crossings go into the first
// two arrays of the side crossings, the second's into the last two, and each figure's rows into
// its range. None, with nothing recorded, for any other path. The figures are told apart and
// tested in one pass over the path's points.
FigureTable BuildFigureTable(RasterCanvas* canvas, bool twoFigures, RowRange& first,
                             RowRange& second);

// A crossing of the winding table: its x in quarter pixels and whether its edge runs down.
struct WindingCrossing {
    i32 x;
    bool down;
};

// Both in one 16-bit value that sorts by x, then downward edges last. An x left of the canvas
// counts as -1 (a fill cuts spans there anyway); path points stay within 32000 quarter pixels.
inline i32 PackWindingCrossing(i32 x, bool down) {
    const i32 kept = x < -1 ? -1 : (x > 32001 ? 32001 : x);
    return (kept + 1) * 2 + (down ? 1 : 0) - 32768;
}

inline WindingCrossing UnpackWindingCrossing(i16 value) {
    const i32 v = value + 32768;
    return {(v >> 1) - 1, (v & 1) != 0};
}

// Whether two packed crossings lie at one place: they differ at most in the direction's bit.
inline bool SameWindingPlace(i16 a, i16 b) {
    return (a >> 1) == (b >> 1);
}

// What a packed crossing adds to the winding: 1 for a downward edge, -1 for an upward one.
inline i32 WindingStep(i16 value) {
    return 2 * (value & 1) - 1;
}

// How many crossings of each direction a row of the winding table has, in the canvas's winding
// counts: the downward ones in the low 32 bits, the upward ones in the high (a path has fewer
// than 2^32 edges).
inline constexpr u64 kDownCrossing = 1;
inline constexpr u64 kUpCrossing = u64{1} << 32;
inline constexpr u64 kCrossedOnceEachWay = kDownCrossing + kUpCrossing;

inline i64 WindingCrossingCount(u64 counts) {
    return static_cast<i64>((counts & 0xFFFFFFFF) + (counts >> 32));
}

// Sets counts from `row` on to `to` four at a time, while all four equal `from` and lie before
// `end`: long stretches of a winding table's rows are crossed once each way. Returns the first of
// the four that differ, or the first of the rows left over short of four.
i32 ReplaceCountsByFours(u64* counts, i32 row, i32 end, u64 from, u64 to);

// Records where the path's edges cross each sub-row (quarter pixels) for a fill by either rule,
// each row's crossings counted in the canvas's winding counts (rows.high + 1 left 0). Most rows
// of most paths are crossed once each way, as closed figures cross them, and a fill by either
// rule takes the span between those two crossings as it stands: they are in the side crossings,
// the downward one in the first array, the upward one in the second, their x as they are. The
// crossings of any other row are in its list, packed with their edges' directions, unsorted.
// False, leaving no count and no crossing, when a list could not grow.
bool BuildWindingEdgeTable(RasterCanvas* canvas, RowRange& rows);

}  // namespace mv
