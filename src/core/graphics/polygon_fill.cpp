#include "core/graphics/polygon_fill.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/graphics/blend_row.h"
#include "core/graphics/edge_table.h"
#include "core/graphics/winding_spans.h"

namespace mv {
namespace {

// Whether spans of a pixel row can pile up beyond full coverage in a cell: not where each
// sub-row has one span.
enum class Piling { Possible, None };

// The coverage row of one pixel row: 4 sub-rows of 4 quarter columns make 16 for a full pixel.
// A span adds its two end cells at once; its whole cells between them are only noted where they
// start and end, and summed in when the pixel row is resolved, so a span costs the same however
// wide it is.
class CoverageRow {
public:
    explicit CoverageRow(RasterCanvas* canvas)
        : cells_(canvas->coverage.data()),
          runs_(canvas->coverageRuns.data()),
          quarterLimit_(canvas->width * 4 - 1) {}

    template <Piling piling = Piling::Possible>
    void AddSpan(i32 a, i32 b) {
        if (a > quarterLimit_ || b < 0) return;
        a = std::max(a, 0);
        b = std::min(b, quarterLimit_);
        const i32 first = a >> 2;
        const i32 last = b >> 2;
        if (first == last) {
            Add<piling>(first, b - a + 1);
        } else {
            Add<piling>(first, 4 * (first + 1) - a);
            // The spans of a sub-row do not overlap, so no entry passes 4 x 4 either way.
            runs_[first + 1] = static_cast<i8>(runs_[first + 1] + 4);
            runs_[last] = static_cast<i8>(runs_[last] - 4);
            Add<piling>(last, b - 4 * last);
        }
        left_ = std::min(left_, first);
        right_ = std::max(right_, last);
    }

    // Hands the touched cells, from the leftmost, to `take(left, cells, count)`, then empties
    // them.
    template <typename Take>
    void Flush(Take&& take) {
        if (left_ > right_) return;
        i32 run = 0;
        for (i32 column = left_; column <= right_; ++column) {
            run += runs_[column];
            runs_[column] = 0;
            cells_[column] = static_cast<u8>(cells_[column] + run);
        }
        const i32 count = right_ - left_ + 1;
        take(left_, cells_ + left_, count);
        std::memset(cells_ + left_, 0, static_cast<std::size_t>(count));
        left_ = std::numeric_limits<i32>::max();
        right_ = -1;
    }

    // Blends the touched cells onto a 5-6-5 pixel row as they are summed, in one pass; the row
    // is empty beyond them, so blocks of pixels may reach past them up to the canvas's edge.
    void FlushOnto565(u16* row, u16 colour) {
        if (left_ > right_) return;
        SumAndBlendRow565(row + left_, cells_ + left_, runs_ + left_, right_ - left_ + 1,
                          (quarterLimit_ + 1) / 4 - left_, colour);
        left_ = std::numeric_limits<i32>::max();
        right_ = -1;
    }

private:
    // Full coverage is 16, but degenerate paths (many spans meeting in one quarter column)
    // can pile up more at the ends of spans. End cells stop at 239: the whole cells of spans
    // then add their at most 4 x 4 and still stay within a byte.
    template <Piling piling>
    void Add(i32 column, i32 amount) {
        const i32 sum = cells_[column] + amount;
        cells_[column] = static_cast<u8>(piling == Piling::None ? sum : std::min(sum, 239));
    }

    u8* cells_;
    i8* runs_;
    i32 quarterLimit_;
    i32 left_ = std::numeric_limits<i32>::max();
    i32 right_ = -1;
};

// Adds the spans of sub-rows `rows.low` to `rows.high`, given by `addSpans(subRow, coverage)`,
// and has each pixel row's coverage taken by `flush(pixelRow, coverage)`.
template <typename AddSpans, typename Flush>
void SweepRows(RasterCanvas* canvas, const RowRange& rows, AddSpans&& addSpans, Flush&& flush) {
    CoverageRow coverage(canvas);
    for (i32 pixelRow = rows.low >> 2; pixelRow <= rows.high >> 2; ++pixelRow) {
        const i32 last = std::min(rows.high, 4 * pixelRow + 3);
        for (i32 subRow = std::max(rows.low, 4 * pixelRow); subRow <= last; ++subRow)
            addSpans(subRow, coverage);
        flush(pixelRow, coverage);
    }
}

enum class FillRule { EvenOdd, NonZero };

// The spans of a sub-row of the winding table by the fill's rule, whose count is emptied. A row
// crossed once each way, as closed figures cross it: the span between its side crossings, by
// either rule.
void AddWindingRow(RasterCanvas* canvas, i32 subRow, FillRule rule, CoverageRow& coverage) {
    u64& counts = canvas->windingCounts[subRow];
    if (counts == kCrossedOnceEachWay) {
        const i32 a = canvas->sideCrossings[subRow];
        const i32 b = canvas->sideCrossings[canvas->edgeRowCount + subRow];
        coverage.AddSpan(std::min(a, b), std::max(a, b));
    } else if (counts != 0) {
        EdgeRow& row = canvas->edgeRows[subRow];
        const auto add = [&coverage](i32 a, i32 b) { coverage.AddSpan(a, b); };
        if (rule == FillRule::NonZero) {
            ForEachWindingSpan(row, add);
        } else {
            ForEachEvenOddSpan(row, add);
        }
        row.count = 0;
    }
    counts = 0;
}

// Sweeps the two crossings a sub-row of a two-sided table, having each pixel row's coverage
// taken by `flush(pixelRow, coverage)`.
template <typename Flush>
void SweepSides(RasterCanvas* canvas, const RowRange& rows, Flush&& flush) {
    const i16* down = canvas->sideCrossings.data();
    const i16* up = down + canvas->edgeRowCount;
    SweepRows(
        canvas, rows,
        [down, up](i32 subRow, CoverageRow& coverage) {
            coverage.AddSpan<Piling::None>(std::min(down[subRow], up[subRow]),
                                           std::max(down[subRow], up[subRow]));
        },
        flush);
}

// Sweeps the crossings of a two-figure table by the even-odd rule, having each pixel row's
// coverage taken by `flush(pixelRow, coverage)`: a sub-row crossed by both figures has its four
// crossings sorted and filled by pairs.
template <typename Flush>
void SweepTwoFigures(RasterCanvas* canvas, const RowRange& first, const RowRange& second,
                     Flush&& flush) {
    const i32 rowCount = canvas->edgeRowCount;
    const i16* sides = canvas->sideCrossings.data();
    const auto crossedBy = [](const RowRange& rows, i32 subRow) {
        return subRow >= rows.low && subRow <= rows.high;
    };
    const RowRange both{std::min(first.low, second.low), std::max(first.high, second.high)};
    SweepRows(
        canvas, both,
        [&](i32 subRow, CoverageRow& coverage) {
            const i32 a = sides[subRow];
            const i32 b = sides[rowCount + subRow];
            const i32 c = sides[2 * rowCount + subRow];
            const i32 d = sides[3 * rowCount + subRow];
            if (!crossedBy(second, subRow)) {
                if (crossedBy(first, subRow)) coverage.AddSpan(std::min(a, b), std::max(a, b));
                return;
            }
            if (!crossedBy(first, subRow)) {
                coverage.AddSpan(std::min(c, d), std::max(c, d));
                return;
            }
            // Sorted by a network of five exchanges.
            const i32 lowAB = std::min(a, b), highAB = std::max(a, b);
            const i32 lowCD = std::min(c, d), highCD = std::max(c, d);
            const i32 lowest = std::min(lowAB, lowCD), highest = std::max(highAB, highCD);
            const i32 middleLow = std::max(lowAB, lowCD), middleHigh = std::min(highAB, highCD);
            coverage.AddSpan(lowest, std::min(middleLow, middleHigh));
            coverage.AddSpan(std::max(middleLow, middleHigh), highest);
        },
        flush);
}

// Sweeps the path's edge table row by row, having each pixel row's coverage taken by
// `flush(pixelRow, coverage)`. False when the edge table could not be built.
template <typename Flush>
bool SweepEdgeTable(RasterCanvas* canvas, Flush&& flush, FillRule rule) {
    RowRange rows;
    if (!BuildWindingEdgeTable(canvas, rows)) return false;
    SweepRows(
        canvas, rows,
        [canvas, rule](i32 subRow, CoverageRow& coverage) {
            AddWindingRow(canvas, subRow, rule, coverage);
        },
        flush);
    return true;
}

// Sweeps the path's crossings row by row, having each pixel row's coverage taken by
// `flush(pixelRow, coverage)`. False when the edge table could not be built.
template <typename Flush>
bool SweepCoverage(RasterCanvas* canvas, Flush&& flush, FillRule rule = FillRule::EvenOdd) {
    RowRange first;
    RowRange second;
    // Most paths (thick lines, convex areas) cross each row twice: two crossings a row need no
    // sorted lists, and both rules fill between them. Two such figures filled by the even-odd
    // rule (hollow arrows) need none either.
    switch (BuildFigureTable(canvas, rule == FillRule::EvenOdd, first, second)) {
        case FigureTable::OneFigure:
            SweepSides(canvas, first, flush);
            return true;
        case FigureTable::TwoFigures:
            SweepTwoFigures(canvas, first, second, flush);
            return true;
        case FigureTable::None:
            break;
    }
    return SweepEdgeTable(canvas, flush, rule);
}

// Fills the rows of a two-sided table onto 5-6-5 pixels without a mask, each pixel row blended
// straight from its four sub-rows' crossings where it can be, through the coverage row where not.
void BlendSides565(RasterCanvas* canvas, const RowRange& rows, u16 colour) {
    const i16* down = canvas->sideCrossings.data();
    if (BlendCrossingRows565(canvas->pixels.data(), canvas->width, down,
                             down + canvas->edgeRowCount, rows.low, rows.high, colour)) {
        return;
    }
    SweepSides(canvas, rows, [&](i32 pixelRow, CoverageRow& coverage) {
        coverage.FlushOnto565(
            canvas->pixels.data() + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width, colour);
    });
}

// Fills the rows of a two-sided table as a fill of the figure it was built from would.
void FillSideTable(RasterCanvas* canvas, const RowRange& rows, u16 colour) {
    if (canvas->maskMode == 0 && Is565(canvas->format)) {
        BlendSides565(canvas, rows, colour);
        return;
    }
    SweepSides(canvas, rows, [&](i32 pixelRow, CoverageRow& coverage) {
        coverage.Flush([&](i32 left, const u8* cells, i32 count) {
            PaintCoverageRow(canvas, pixelRow, left, cells, count, colour);
        });
    });
}

// Fills the rows of a two-figure table by the even-odd rule onto 5-6-5 pixels without a mask,
// straight from the figures' crossings where it can be, through the coverage row where not.
void BlendTwoFigures565(RasterCanvas* canvas, const RowRange& first, const RowRange& second,
                        u16 colour) {
    const i16* sides = canvas->sideCrossings.data();
    const i32 rowCount = canvas->edgeRowCount;
    if (BlendTwoFigureRows565(
            canvas->pixels.data(), canvas->width, {sides, sides + rowCount, first.low, first.high},
            {sides + 2 * rowCount, sides + 3 * rowCount, second.low, second.high}, colour)) {
        return;
    }
    SweepTwoFigures(canvas, first, second, [&](i32 pixelRow, CoverageRow& coverage) {
        coverage.FlushOnto565(
            canvas->pixels.data() + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width, colour);
    });
}

// Whether the crossings of a sub-row of the winding table bound one span by the fill's rule: by
// the nonzero rule where the path winds round, as where a figure's corners or two overlapping
// figures cross a row more than twice; by the even-odd rule where the row has two crossings. The
// row is then blended as one crossed once each way, its span's ends in the side crossings.
bool TakeSingleSpan(RasterCanvas* canvas, i32 subRow, FillRule rule) {
    EdgeRow& row = canvas->edgeRows[subRow];
    OneSpanLook look;
    if (rule == FillRule::EvenOdd) {
        if (row.count != 2) return false;
        const i32 a = UnpackWindingCrossing(row.crossings[0]).x;
        const i32 b = UnpackWindingCrossing(row.crossings[1]).x;
        look = {OneSpanAnswer::Yes, std::min(a, b), std::max(a, b)};
    } else {
        look = LookForOneWindingSpan(row);
        if (look.answer == OneSpanAnswer::Unknown) look = WalkForOneWindingSpan(row);
        if (look.answer == OneSpanAnswer::No) return false;
    }
    canvas->sideCrossings[subRow] = static_cast<i16>(look.start);
    canvas->sideCrossings[canvas->edgeRowCount + subRow] = static_cast<i16>(look.end);
    canvas->windingCounts[subRow] = kCrossedOnceEachWay;
    row.count = 0;
    return true;
}

// Fills the rows of a winding table by the fill's rule onto 5-6-5 pixels without a mask: runs of
// pixel rows whose sub-rows each have one span are blended straight from their side crossings,
// the others go through the coverage row.
void BlendWindingRows565(RasterCanvas* canvas, const RowRange& rows, FillRule rule, u16 colour) {
    const i16* const downs = canvas->sideCrossings.data();
    const i16* const ups = downs + canvas->edgeRowCount;
    u64* const counts = canvas->windingCounts.data();
    const auto subRowsOf = [&rows](i32 pixelRow) {
        return RowRange{std::max(rows.low, 4 * pixelRow), std::min(rows.high, 4 * pixelRow + 3)};
    };
    // A pixel row whose sub-rows each have one span has their counts emptied at once: the blend
    // reads only the side crossings.
    const auto oneSpanEach = [&](i32 pixelRow) {
        const RowRange subRows = subRowsOf(pixelRow);
        bool each = true;
        for (i32 subRow = subRows.low; subRow <= subRows.high; ++subRow)
            each &= counts[subRow] == kCrossedOnceEachWay || TakeSingleSpan(canvas, subRow, rule);
        if (each) std::fill(counts + subRows.low, counts + subRows.high + 1, u64{0});
        return each;
    };
    CoverageRow coverage(canvas);
    const i32 lastRow = rows.high >> 2;
    // The last pixel row whose four sub-rows all lie in range.
    const i32 lastWholeRow = ((rows.high + 1) >> 2) - 1;
    for (i32 pixelRow = rows.low >> 2; pixelRow <= lastRow;) {
        if (!oneSpanEach(pixelRow)) {
            const RowRange subRows = subRowsOf(pixelRow);
            for (i32 subRow = subRows.low; subRow <= subRows.high; ++subRow)
                AddWindingRow(canvas, subRow, rule, coverage);
            coverage.FlushOnto565(
                canvas->pixels.data() + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width,
                colour);
            ++pixelRow;
            continue;
        }
        i32 runEnd = pixelRow;
        for (;;) {
            // The following pixel rows whose four sub-rows are each crossed once each way, as
            // most are, have their counts emptied without a look at each.
            if (runEnd < lastWholeRow) {
                const i32 stopped = ReplaceCountsByFours(
                    counts, 4 * (runEnd + 1), 4 * (lastWholeRow + 1), kCrossedOnceEachWay, 0);
                runEnd = stopped / 4 - 1;
            }
            if (runEnd == lastRow || !oneSpanEach(runEnd + 1)) break;
            ++runEnd;
        }
        BlendCrossingRows565(canvas->pixels.data(), canvas->width, downs, ups,
                             subRowsOf(pixelRow).low, subRowsOf(runEnd).high, colour);
        pixelRow = runEnd + 1;
    }
}

void SetMaskBits(RasterCanvas* canvas, i32 row, i32 from, i32 to, bool set) {
    u8* bytes = canvas->maskBits.data() + static_cast<std::size_t>(row) * canvas->maskStride;
    for (i32 x = from; x <= to; ++x) {
        const u8 bit = static_cast<u8>(0x80 >> (x & 7));
        bytes[x >> 3] = static_cast<u8>(set ? bytes[x >> 3] | bit : bytes[x >> 3] & ~bit);
    }
}

}  // namespace

// Coverage above 15 sets the pixel, 1..15 blends it by that weight.
void PaintCoverageRow(RasterCanvas* canvas, i32 pixelRow, i32 left, const u8* cells, i32 count,
                      u16 colour) {
    u16* row = canvas->pixels.data() + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width;
    const u8* mask =
        canvas->maskMode == 0
            ? nullptr
            : canvas->maskBits.data() + static_cast<std::size_t>(pixelRow) * canvas->maskStride;
    const PixelFormat format = canvas->format;
    u16* pixel = row + left;
    if (mask == nullptr && Is565(format)) {
        BlendRow565(pixel, cells, count, count, colour);
        return;
    }
    if (mask == nullptr) {
        for (i32 i = 0; i < count; ++i) {
            const u32 c = cells[i];
            if (c != 0) pixel[i] = c > 15 ? colour : BlendPixelValue(format, pixel[i], c, colour);
        }
        return;
    }
    for (i32 i = 0; i < count; ++i) {
        const u32 c = cells[i];
        const i32 column = left + i;
        if (c == 0 || (mask[column >> 3] & (0x80 >> (column & 7))) == 0) continue;
        pixel[i] = c > 15 ? colour : BlendPixelValue(format, pixel[i], c, colour);
    }
}

namespace {

void FillPath(RasterCanvas* canvas, ColourRef colour, FillRule rule) {
    if (!IsCanvas(canvas)) return;
    const u16 value = ResolveColour16(canvas, colour);
    if (canvas->maskMode == 0 && Is565(canvas->format)) {
        RowRange rows;
        RowRange second;
        switch (BuildFigureTable(canvas, rule == FillRule::EvenOdd, rows, second)) {
            case FigureTable::OneFigure:
                FillSideTable(canvas, rows, value);
                return;
            case FigureTable::TwoFigures:
                BlendTwoFigures565(canvas, rows, second, value);
                return;
            case FigureTable::None:
                break;
        }
        if (CanBlendCrossingRows565(canvas->width)) {
            if (BuildWindingEdgeTable(canvas, rows)) BlendWindingRows565(canvas, rows, rule, value);
            return;
        }
        SweepEdgeTable(
            canvas,
            [&](i32 pixelRow, CoverageRow& coverage) {
                coverage.FlushOnto565(
                    canvas->pixels.data() + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width,
                    value);
            },
            rule);
        return;
    }
    SweepCoverage(
        canvas,
        [&](i32 pixelRow, CoverageRow& coverage) {
            coverage.Flush([&](i32 left, const u8* cells, i32 count) {
                PaintCoverageRow(canvas, pixelRow, left, cells, count, value);
            });
        },
        rule);
}

}  // namespace

void CanvasFillPath(RasterCanvas* canvas, ColourRef colour) {
    FillPath(canvas, colour, FillRule::EvenOdd);
}

void CanvasFillPathNonZero(RasterCanvas* canvas, ColourRef colour) {
    FillPath(canvas, colour, FillRule::NonZero);
}

void CanvasFillSideTable(RasterCanvas* canvas, const RowRange& rows, ColourRef colour) {
    if (!IsCanvas(canvas)) return;
    FillSideTable(canvas, rows, ResolveColour16(canvas, colour));
}

bool CanvasPathCoverage(RasterCanvas* canvas, const CoverageBox& box, u8* cells) {
    if (!IsCanvas(canvas)) return false;
    return SweepCoverage(canvas, [&](i32 pixelRow, CoverageRow& coverage) {
        coverage.Flush([&](i32 left, const u8* row, i32 count) {
            const i32 from = std::max(left, box.left);
            const i32 to = std::min(left + count, box.left + box.width);
            if (pixelRow < box.top || pixelRow >= box.top + box.height || from >= to) return;
            std::memcpy(cells + static_cast<std::size_t>(pixelRow - box.top) * box.width +
                            (from - box.left),
                        row + (from - left), static_cast<std::size_t>(to - from));
        });
    });
}

void CanvasMaskPath(RasterCanvas* canvas, u32 set) {
    if (!IsCanvas(canvas)) return;
    RowRange rows;
    if (!BuildEdgeTable(canvas, rows)) return;
    const i32 lastColumn = canvas->width - 1;
    for (i32 y = rows.low; y <= rows.high; ++y) {
        EdgeRow& row = canvas->edgeRows[y];
        for (i32 i = 0; i + 1 < row.count; i += 2) {
            const i32 a = row.crossings[i];
            const i32 b = row.crossings[i + 1];
            if (a <= lastColumn && b >= 0) {
                SetMaskBits(canvas, y, std::max(a, 0), std::min(b, lastColumn), set != 0);
            }
        }
        row.count = 0;
    }
}

}  // namespace mv
