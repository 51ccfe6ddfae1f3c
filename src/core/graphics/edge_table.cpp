#include "core/graphics/edge_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "core/graphics/canvas_path.h"
#include "core/graphics/steep_crossings.h"
#include "core/map/support/alloc.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {
namespace {

constexpr i32 kCrossingStep = 32;

struct EdgePoint {
    i32 x;
    i32 y;
};

__extension__ typedef unsigned __int128 u128;

// floor((2^64 - 1) / divisor) + 1: what QuotientByReciprocal multiplies by.
constexpr u64 Reciprocal(u64 divisor) {
    return std::numeric_limits<u64>::max() / divisor + 1;
}

// numerator / divisor given the reciprocal floor((2^64 - 1) / divisor) + 1. The reciprocal is
// 2^64 / divisor raised by e / divisor with e < divisor, which moves the quotient by
// numerator e / 2^64 at most: below the gap to the next whole number while numerator x divisor
// stays below 2^64, as it does for rows and columns of 16 bits.
u64 QuotientByReciprocal(u64 numerator, u64 reciprocal) {
    return static_cast<u64>((static_cast<u128>(numerator) * reciprocal) >> 64);
}

// Edges divide by twice their height. Most are short (thick lines, glyphs, area outlines at small
// scales), and a 64-bit division costs many times a table look-up.
constexpr i64 kTabledHeights = 1024;
constexpr std::array<u64, kTabledHeights> kTwiceHeightReciprocals = [] {
    std::array<u64, kTabledHeights> reciprocals{};
    for (i64 height = 1; height < kTabledHeights; ++height)
        reciprocals[height] = Reciprocal(2 * static_cast<u64>(height));
    return reciprocals;
}();

// The reciprocal of 2 x height, height >= 1.
u64 ReciprocalOfTwice(i64 height) {
    return height < kTabledHeights ? kTwiceHeightReciprocals[height]
                                   : Reciprocal(2 * static_cast<u64>(height));
}

// Rows from one that a record takes alike, up to `last`: all without asking each row (plain), or
// each through the record's call.
struct RowStretch {
    i32 last;
    bool plain;
};

// Walks the edges row by row, handing each row in range and the edge's crossing there to
// `record(row, x)`, which says false to stop. A record may also tell the stretch of rows from one
// that it takes alike (`StretchFrom(row, to)`), and where a plain stretch's crossings go, one
// row after another (`PlainRows(row)`).
template <typename Record>
class EdgeWalker {
public:
    EdgeWalker(i32 rowLimit, Record record) : rowLimit_(rowLimit), record_(record) {}

    // False once the record said so; nothing more is recorded then.
    bool AddEdge(EdgePoint a, EdgePoint b) {
        if (a.y == b.y) return true;
        const EdgePoint upper = a.y < b.y ? a : b;
        const EdgePoint lower = a.y < b.y ? b : a;
        const i32 from = std::max(upper.y + 1, 0);
        const i32 to = std::min(lower.y, rowLimit_);
        if (from > to) return true;
        // Every row from `from` to `to` gets one crossing of the edge.
        if (rows_.low > rows_.high) {
            rows_ = RowRange{from, to};
        } else {
            rows_.low = std::min(rows_.low, from);
            rows_.high = std::max(rows_.high, to);
        }
        const i32 dx = lower.x - upper.x;
        const i32 dy = lower.y - upper.y;
        if (dy == 1) return record_(to, OneRowCrossing(upper, lower));
        // |dx| < |dy| is the integer quotient dx / dy being 0, without dividing.
        return std::abs(dx) < dy ? AddSteepEdge(upper, dx, dy, from, to)
                                 : AddFlatEdge(a, b, from, to);
    }

    const RowRange& rows() const { return rows_; }

private:
    // The crossing of an edge one row high, the short edges of thick lines' ends and of small
    // areas, in the lower end's row, without dividing: a vertical edge's x; else, walking from
    // the left end, the middle between the left end and the end of the first run, |dx| / 2
    // rounded up columns long, when the left end is the lower one; the middle between both ends
    // when the left end is the upper one, as its own row is not the edge's and only its second
    // run, to the right end, is recorded.
    static i32 OneRowCrossing(EdgePoint upper, EdgePoint lower) {
        if (upper.x == lower.x) return upper.x;
        if (upper.x < lower.x) return (upper.x + lower.x + 2) >> 1;
        const i32 runEnd = lower.x + ((upper.x - lower.x + 1) >> 1) - 1;
        return (runEnd + lower.x + 2) >> 1;
    }

    // One row after another from the upper end; the x of row ymin + k is the upper end's x plus
    // k dx / dy rounded to the nearest, ties away from the upper end: floor((2 k |dx| + dy) /
    // (2 dy)) steps. Each row's quotient is one multiplication by the divisor's reciprocal, so
    // rows do not wait on each other as they would on a running error term.
    bool AddSteepEdge(EdgePoint upper, i32 dx, i32 dy, i32 from, i32 to) {
        const u64 twiceAdx = 2 * static_cast<u64>(std::abs(dx));
        const u64 reciprocal = ReciprocalOfTwice(dy);
        const i32 sign = dx < 0 ? -1 : 0;
        const auto walk = [&](i32 first, i32 last, auto&& take) {
            u64 numerator = static_cast<u64>(first - upper.y) * twiceAdx + static_cast<u64>(dy);
            for (i32 row = first; row <= last; ++row) {
                const auto steps = static_cast<i32>(QuotientByReciprocal(numerator, reciprocal));
                if (!take(row, upper.x + ((steps ^ sign) - sign))) return false;
                numerator += twiceAdx;
            }
            return true;
        };
        if constexpr (requires { record_.StretchFrom(from, to); }) {
            // A record that keeps stretches of rows apart takes those it needs not ask about
            // row by row written at once, their quotients from doubles.
            for (i32 row = from; row <= to;) {
                const RowStretch stretch = record_.StretchFrom(row, to);
                if (stretch.plain) {
                    StoreSteepCrossings(
                        record_.PlainRows(row), stretch.last - row + 1, upper.x, dx < 0,
                        static_cast<u64>(row - upper.y) * twiceAdx + static_cast<u64>(dy), twiceAdx,
                        2 * static_cast<u64>(dy));
                } else if (!walk(row, stretch.last, record_)) {
                    return false;
                }
                row = stretch.last + 1;
            }
            return true;
        }
        return walk(from, to, record_);
    }

    // One column after another from the left end with the error term e += 2|dy|; a row's run
    // of columns ends where e reaches |dx| (then e -= 2|dx|) or at the right end, and gives the
    // middle between that column and the run start as the row's crossing. The run start moves
    // only with a recorded crossing. Runs are found in closed form: the k-th run ends at the
    // smallest step i with 2 (i + 1) |dy| + |dx| >= 2 |dx| (k + 1), that is at
    // floor((2 |dx| (k + 1) - |dx| + 2 |dy| - 1) / (2 |dy|)) - 1, so rows outside the range cost
    // nothing however long the edge. Each run's quotient is one multiplication by the divisor's
    // reciprocal, as the rows of steep edges are.
    bool AddFlatEdge(EdgePoint a, EdgePoint b, i32 from, i32 to) {
        const EdgePoint left = a.x < b.x ? a : b;
        const EdgePoint right = a.x < b.x ? b : a;
        const i64 adx = i64{right.x} - left.x;
        const i64 ady = std::abs(i64{right.y} - left.y);
        const i32 sy = right.y < left.y ? -1 : 1;
        const u64 reciprocal = ReciprocalOfTwice(ady);
        // Run k lies in row left.y + k sy, and the last, run |dy|, ends at the right end. Runs
        // outside the rows in range are not recorded.
        const i64 first = std::max<i64>(0, sy > 0 ? i64{from} - left.y : i64{left.y} - to);
        const i64 last = std::min(ady, sy > 0 ? i64{to} - left.y : i64{left.y} - from);
        if (first > last) return true;
        // The run's end step, plus one, is the numerator's quotient.
        const auto step = static_cast<u64>(2 * adx);
        auto numerator = static_cast<u64>(2 * adx * (first + 1) - adx + 2 * ady - 1);
        i32 runStart = left.x;
        for (i64 k = first; k <= last; ++k) {
            const auto quotient = static_cast<i64>(QuotientByReciprocal(numerator, reciprocal));
            const i32 x = static_cast<i32>(left.x + std::min(quotient - 1, adx));
            if (!record_(static_cast<i32>(left.y + sy * k), (x + runStart + 2) >> 1)) return false;
            runStart = x;
            numerator += step;
        }
        return true;
    }

    i32 rowLimit_;
    Record record_;
    RowRange rows_;
};

// Hands each edge of the path, from the point before to its end point, to `visit(a, b)`.
template <typename Visit>
void ForEachPathEdge(const CanvasPath& path, Visit&& visit) {
    for (i32 i = 1; i < path.count; ++i) {
        if (path.kind[i] != kPointMove) {
            visit(EdgePoint{path.x[i - 1], path.y[i - 1]}, EdgePoint{path.x[i], path.y[i]});
        }
    }
}

// Grows the row's list, in steps of kCrossingStep, to hold `count` crossings.
bool MakeRoom(EdgeRow& row, i64 count) {
    if (count <= row.crossings.size()) return true;
    const i64 capacity = (count + kCrossingStep - 1) / kCrossingStep * kCrossingStep;
    if (capacity > std::numeric_limits<i16>::max()) return false;
    return row.crossings.Resize(static_cast<u32>(capacity), MV_ALLOC_TAG);
}

// Inserts x into the row's list before the first crossing not below it: equal values go before
// the existing ones. Rows hold few crossings, mostly arriving in order, so the shift is short.
bool InsertCrossing(EdgeRow& row, i32 x) {
    if (static_cast<u32>(row.count) == row.crossings.size() && !MakeRoom(row, row.count + 1)) {
        return false;
    }
    i32 at = row.count;
    while (at > 0 && row.crossings[at - 1] >= x) {
        row.crossings[at] = row.crossings[at - 1];
        --at;
    }
    row.crossings[at] = static_cast<i16>(x);
    ++row.count;
    return true;
}

// The last sub-row of the canvas: fills walk quarter pixels.
i32 SubRowLimit(const RasterCanvas* canvas) {
    return canvas->height * 4 - 1;
}

// Where the figure starting at point `first` of the path ends (the next move, or the path's end)
// when it is closed and its edges run down in one chain and up in the other (horizontal edges
// aside): then every row between its top and bottom is crossed once by each. -1 for any other
// figure. A closed figure travels at least twice from its top to its bottom, and exactly twice
// when it turns only there: a sum without a branch on each edge's direction.
i32 MonotoneFigureEnd(const CanvasPath& path, i32 first) {
    if (path.count - first < 3 || path.kind[first] != kPointMove) return -1;
    i32 top = path.y[first];
    i32 bottom = path.y[first];
    i32 travel = 0;
    i32 end = first + 1;
    for (; end < path.count && path.kind[end] != kPointMove; ++end) {
        const i32 y = path.y[end];
        travel += std::abs(y - path.y[end - 1]);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const i32 last = end - 1;
    if (last - first < 2 || path.x[last] != path.x[first] || path.y[last] != path.y[first] ||
        travel != 2 * (bottom - top)) {
        return -1;
    }
    return end;
}

// The crossings of such a figure's edges, on quarter pixels: those of its downward edges into
// `down`, those of its upward ones into `up`, each indexed by row. Returns the rows crossed.
RowRange WalkFigureSides(const RasterCanvas* canvas, i32 first, i32 end, i16* down, i16* up) {
    const CanvasPath& path = canvas->path;
    i16* side = down;
    EdgeWalker walker(SubRowLimit(canvas), [&side](i32 row, i32 x) {
        side[row] = static_cast<i16>(x);
        return true;
    });
    for (i32 i = first + 1; i < end; ++i) {
        side = path.y[i] > path.y[i - 1] ? down : up;
        walker.AddEdge(EdgePoint{path.x[i - 1], path.y[i - 1]}, EdgePoint{path.x[i], path.y[i]});
    }
    return walker.rows();
}

// The rows of a winding table not crossed once each way, as runs of rows: they lie where a
// figure's corners or overlapping figures cross rows more often, a few places of a path. Past
// kMostRuns the last run grows over the rows between, whose crossings are then asked for as its
// are.
class ListedRuns {
public:
    void Add(i32 row) {
        if (count_ > 0 && (runs_[count_ - 1].high + 1 == row || count_ == kMostRuns)) {
            runs_[count_ - 1].high = row;
        } else {
            runs_[count_++] = RowRange{row, row};
        }
    }

    // The stretch of rows from `row` up to `to` that are all outside the runs or all in one.
    RowStretch StretchFrom(i32 row, i32 to) const {
        for (i32 i = 0; i < count_; ++i) {
            if (runs_[i].high < row) continue;
            if (runs_[i].low > row) return RowStretch{std::min(runs_[i].low - 1, to), true};
            return RowStretch{std::min(runs_[i].high, to), false};
        }
        return RowStretch{to, true};
    }

private:
    static constexpr i32 kMostRuns = 16;
    RowRange runs_[kMostRuns];
    i32 count_ = 0;
};

// Takes an edge's crossings into a winding table: rows crossed once each way into the side of the
// edge's direction, the others into their lists, packed with the direction.
struct WindingRecord {
    const u64* counts;
    EdgeRow* edgeRows;
    i16* side;
    bool down;
    const ListedRuns* listed;

    bool operator()(i32 row, i32 x) const {
        if (counts[row] == kCrossedOnceEachWay) return Plain(row, x);
        EdgeRow& list = edgeRows[row];
        list.crossings[list.count++] = static_cast<i16>(PackWindingCrossing(x, down));
        return true;
    }

    // A row outside the listed runs, crossed once each way.
    bool Plain(i32 row, i32 x) const {
        side[row] = static_cast<i16>(x);
        return true;
    }

    // Where the crossings of rows from `row` on outside the listed runs go.
    i16* PlainRows(i32 row) const { return side + row; }

    RowStretch StretchFrom(i32 row, i32 to) const { return listed->StretchFrom(row, to); }
};

}  // namespace

i32 ReplaceCountsByFours(u64* counts, i32 row, i32 end, u64 from, u64 to) {
#if defined(__SSE2__)
    const __m128i was = _mm_set1_epi64x(static_cast<i64>(from));
    const __m128i becomes = _mm_set1_epi64x(static_cast<i64>(to));
    for (; row + 4 <= end; row += 4) {
        auto* const four = reinterpret_cast<__m128i*>(counts + row);
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(four), was),
                                           _mm_cmpeq_epi32(_mm_loadu_si128(four + 1), was));
        if (_mm_movemask_epi8(same) != 0xFFFF) break;
        _mm_storeu_si128(four, becomes);
        _mm_storeu_si128(four + 1, becomes);
    }
#else
    for (; row + 4 <= end; row += 4) {
        if (((counts[row] ^ from) | (counts[row + 1] ^ from) | (counts[row + 2] ^ from) |
             (counts[row + 3] ^ from)) != 0) {
            break;
        }
        counts[row] = counts[row + 1] = counts[row + 2] = counts[row + 3] = to;
    }
#endif
    return row;
}

bool BuildEdgeTable(RasterCanvas* canvas, RowRange& rows) {
    const CanvasPath& path = canvas->path;
    EdgeRow* edgeRows = canvas->edgeRows.data();
    EdgeWalker walker(canvas->height - 1,
                      [edgeRows](i32 row, i32 x) { return InsertCrossing(edgeRows[row], x); });
    const auto pointAt = [&](i32 i) { return EdgePoint{path.x[i] >> 2, path.y[i] >> 2}; };
    EdgePoint previous = path.count > 0 ? pointAt(0) : EdgePoint{0, 0};
    for (i32 i = 0; i < path.count; ++i) {
        const EdgePoint point = pointAt(i);
        if (path.kind[i] != kPointMove && !walker.AddEdge(previous, point)) {
            for (i32 row = walker.rows().low; row <= walker.rows().high; ++row)
                edgeRows[row].count = 0;
            rows = RowRange{};
            return false;
        }
        previous = point;
    }
    rows = walker.rows();
    return true;
}

FigureTable BuildFigureTable(RasterCanvas* canvas, bool twoFigures, RowRange& first,
                             RowRange& second) {
    const CanvasPath& path = canvas->path;
    const i32 split = MonotoneFigureEnd(path, 0);
    if (split < 0) return FigureTable::None;
    const bool one = split == path.count;
    if (!one && (!twoFigures || MonotoneFigureEnd(path, split) != path.count)) {
        return FigureTable::None;
    }
    i16* const sides = canvas->sideCrossings.data();
    const i32 rows = canvas->edgeRowCount;
    first = WalkFigureSides(canvas, 0, split, sides, sides + rows);
    if (one) return FigureTable::OneFigure;
    second = WalkFigureSides(canvas, split, path.count, sides + 2 * rows, sides + 3 * rows);
    return FigureTable::TwoFigures;
}

bool BuildWindingEdgeTable(RasterCanvas* canvas, RowRange& rows) {
    const CanvasPath& path = canvas->path;
    const i32 rowLimit = SubRowLimit(canvas);
    // Each edge adds its crossing to the counts of its first row and takes it back after its
    // last, so that summing down the rows counts each row's crossings before any is walked.
    u64* const counts = canvas->windingCounts.data();
    RowRange range;
    ForEachPathEdge(path, [&](EdgePoint a, EdgePoint b) {
        // The rows the walk gives the edge a crossing in.
        const RowRange crossed{std::max(std::min(a.y, b.y) + 1, 0),
                               std::min(std::max(a.y, b.y), rowLimit)};
        if (a.y == b.y || crossed.low > crossed.high) return;
        const u64 crossing = b.y > a.y ? kDownCrossing : kUpCrossing;
        counts[crossed.low] += crossing;
        counts[crossed.high + 1] -= crossing;
        range.low = range.low > range.high ? crossed.low : std::min(range.low, crossed.low);
        range.high = std::max(range.high, crossed.high);
    });
    EdgeRow* const edgeRows = canvas->edgeRows.data();
    ListedRuns listed;
    u64 running = 0;
    for (i32 row = range.low; row <= range.high; ++row) {
        // Where no edge starts or ends, the count stays once each way.
        if (running == kCrossedOnceEachWay) {
            row = ReplaceCountsByFours(counts, row, range.high + 1, 0, kCrossedOnceEachWay);
            if (row > range.high) break;
        }
        running += counts[row];
        counts[row] = running;
        if (running == kCrossedOnceEachWay) continue;
        if (!MakeRoom(edgeRows[row], WindingCrossingCount(running))) {
            std::fill(counts + range.low, counts + range.high + 2, u64{0});
            rows = RowRange{};
            return false;
        }
        listed.Add(row);
    }
    if (range.low <= range.high) counts[range.high + 1] = 0;
    i16* const downs = canvas->sideCrossings.data();
    i16* const ups = downs + canvas->edgeRowCount;
    // The lists have room for every crossing now, and the edge's direction and side are known
    // before its rows are walked.
    ForEachPathEdge(path, [&](EdgePoint a, EdgePoint b) {
        const bool down = b.y > a.y;
        EdgeWalker walker(rowLimit,
                          WindingRecord{counts, edgeRows, down ? downs : ups, down, &listed});
        walker.AddEdge(a, b);
    });
    rows = range;
    return true;
}

}  // namespace mv
