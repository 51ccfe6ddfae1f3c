#include "core/graphics/polygon_fill.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/graphics/edge_table.h"

namespace mv {
namespace {

// The coverage row of one pixel row: 4 sub-rows of 4 quarter columns make 16 for a full pixel.
class CoverageRow {
public:
    explicit CoverageRow(RasterCanvas* canvas)
        : cells_(canvas->coverage), quarterLimit_(canvas->width * 4 - 1) {}

    void AddSpan(i32 a, i32 b) {
        if (a > quarterLimit_ || b < 0) return;
        a = std::max(a, 0);
        b = std::min(b, quarterLimit_);
        const i32 first = a >> 2;
        const i32 last = b >> 2;
        if (first == last) {
            Add(first, b - a + 1);
        } else {
            Add(first, 4 * (first + 1) - a);
            AddFour(first + 1, last);
            Add(last, b - 4 * last);
        }
        left_ = std::min(left_, first);
        right_ = std::max(right_, last);
    }

    // Writes the touched pixels of `pixelRow` and empties the coverage.
    void Resolve(RasterCanvas* canvas, i32 pixelRow, u16 colour) {
        if (left_ > right_) return;
        u16* row = canvas->pixels + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width;
        if (canvas->maskMode == 0) {
            for (i32 column = left_; column <= right_; ++column)
                Paint(canvas, row, column, colour);
        } else {
            const u8* mask =
                canvas->maskBits + static_cast<std::size_t>(pixelRow) * canvas->maskStride;
            for (i32 column = left_; column <= right_; ++column) {
                if ((mask[column >> 3] & (0x80 >> (column & 7))) != 0) {
                    Paint(canvas, row, column, colour);
                } else {
                    cells_[column] = 0;
                }
            }
        }
        left_ = std::numeric_limits<i32>::max();
        right_ = -1;
    }

private:
    // Coverage above 15 sets the pixel, 1..15 blends it by that weight; the cell is emptied.
    void Paint(const RasterCanvas* canvas, u16* row, i32 column, u16 colour) {
        const u32 c = cells_[column];
        if (c == 0) return;
        cells_[column] = 0;
        row[column] = c > 15 ? colour : BlendPixelValue(canvas->format, row[column], c, colour);
    }

    // Full coverage is 16, but degenerate paths (many spans meeting in one quarter column)
    // can pile up more at the ends of spans. End cells stop at 239: the inner cells of spans
    // then add their at most 4 x 4 without any test and still stay within a byte.
    void Add(i32 column, i32 amount) {
        cells_[column] = static_cast<u8>(std::min<i32>(cells_[column] + amount, 239));
    }

    // 4 to every cell from `from` up to before `to`, eight cells at a time: no cell holds more
    // than 239 + 12 before it, so no byte carries into the next.
    void AddFour(i32 from, i32 to) {
        constexpr u64 kFours = 0x0404040404040404;
        i32 column = from;
        for (; column + 8 <= to; column += 8) {
            u64 eight;
            std::memcpy(&eight, cells_ + column, sizeof eight);
            eight += kFours;
            std::memcpy(cells_ + column, &eight, sizeof eight);
        }
        for (; column < to; ++column)
            cells_[column] = static_cast<u8>(cells_[column] + 4);
    }

    u8* cells_;
    i32 quarterLimit_;
    i32 left_ = std::numeric_limits<i32>::max();
    i32 right_ = -1;
};

void SetMaskBits(RasterCanvas* canvas, i32 row, i32 from, i32 to, bool set) {
    u8* bytes = canvas->maskBits + static_cast<std::size_t>(row) * canvas->maskStride;
    for (i32 x = from; x <= to; ++x) {
        const u8 bit = static_cast<u8>(0x80 >> (x & 7));
        bytes[x >> 3] = static_cast<u8>(set ? bytes[x >> 3] | bit : bytes[x >> 3] & ~bit);
    }
}

}  // namespace

void CanvasFillPath(RasterCanvas* canvas, ColourRef colour) {
    if (!IsCanvas(canvas)) return;
    const u16 value = ResolveColour16(canvas, colour);
    RowRange rows;
    if (!BuildEdgeTable(canvas, EdgeUnit::QuarterPixels, rows)) return;
    CoverageRow coverage(canvas);
    for (i32 subRow = rows.low; subRow <= rows.high; ++subRow) {
        EdgeRow& row = canvas->edgeRows[subRow];
        for (i32 i = 0; i + 1 < row.count; i += 2)
            coverage.AddSpan(row.crossings[i], row.crossings[i + 1]);
        row.count = 0;
        if (subRow == rows.high || ((subRow + 1) >> 2) != (subRow >> 2)) {
            coverage.Resolve(canvas, subRow >> 2, value);
        }
    }
}

void CanvasMaskPath(RasterCanvas* canvas, u32 set) {
    if (!IsCanvas(canvas)) return;
    RowRange rows;
    if (!BuildEdgeTable(canvas, EdgeUnit::Pixels, rows)) return;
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
