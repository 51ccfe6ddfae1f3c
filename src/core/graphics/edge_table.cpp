#include "core/graphics/edge_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/graphics/canvas_path.h"
#include "core/map/alloc.h"

namespace mv {
namespace {

constexpr i32 kCrossingStep = 32;

struct EdgePoint {
    i32 x;
    i32 y;
};

class EdgeTableBuilder {
public:
    EdgeTableBuilder(RasterCanvas* canvas, EdgeUnit unit)
        : canvas_(canvas),
          rowLimit_(unit == EdgeUnit::Pixels ? canvas->height - 1 : canvas->height * 4 - 1) {}

    // False once a row list could not grow; nothing more is recorded then.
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
        return dx / dy == 0 ? AddSteepEdge(upper, dx, dy, from, to) : AddFlatEdge(a, b, from, to);
    }

    void EmptyTouchedRows() {
        for (i32 row = rows_.low; row <= rows_.high; ++row)
            canvas_->edgeRows[row].count = 0;
        rows_ = RowRange{};
    }

    const RowRange& rows() const { return rows_; }

private:
    // One row after another from the upper end; the x of row ymin + k is the upper end's x plus
    // k dx / dy rounded to the nearest, ties away from the upper end. The error term is started
    // in closed form at the first row in range rather than stepped up to it.
    bool AddSteepEdge(EdgePoint upper, i32 dx, i32 dy, i32 from, i32 to) {
        const i64 adx = std::abs(dx);
        const i32 sx = dx < 0 ? -1 : 1;
        const i64 k = from - upper.y;
        const i64 steps = (2 * k * adx + dy) / (2 * i64{dy});
        i64 e = 2 * k * adx - 2 * i64{dy} * steps;
        i32 x = upper.x + sx * static_cast<i32>(steps);
        for (i32 row = from; row <= to; ++row) {
            if (!Record(row, x)) return false;
            e += 2 * adx;
            if (e >= dy) {
                x += sx;
                e -= 2 * i64{dy};
            }
        }
        return true;
    }

    // One column after another from the left end with the error term e += 2|dy|; a row's run
    // of columns ends where e reaches |dx| (then e -= 2|dx|) or at the right end, and gives the
    // middle between that column and the run start as the row's crossing. The run start moves
    // only with a recorded crossing. Runs are found in closed form: the k-th run ends at the
    // smallest step i with 2 (i + 1) |dy| + |dx| >= 2 |dx| (k + 1), that is at
    // floor((2 |dx| (k + 1) - |dx| + 2 |dy| - 1) / (2 |dy|)) - 1, so rows outside the range cost
    // nothing however long the edge. From one run to the next the quotient is carried on by
    // adding, without dividing again.
    bool AddFlatEdge(EdgePoint a, EdgePoint b, i32 from, i32 to) {
        const EdgePoint left = a.x < b.x ? a : b;
        const EdgePoint right = a.x < b.x ? b : a;
        const i64 adx = i64{right.x} - left.x;
        const i64 ady = std::abs(i64{right.y} - left.y);
        const i32 sy = right.y < left.y ? -1 : 1;
        const i64 divisor = 2 * ady;
        const i64 stepQuotient = 2 * adx / divisor;
        const i64 stepRemainder = 2 * adx % divisor;
        // Runs before the first row in range are not recorded.
        const i64 first = std::max<i64>(0, sy > 0 ? i64{from} - left.y : i64{left.y} - to);
        const i64 numerator = 2 * adx * (first + 1) - adx + 2 * ady - 1;
        i64 quotient = numerator / divisor;  // the run's end step, plus one
        i64 remainder = numerator % divisor;
        if (first > 0 && quotient - 1 - stepQuotient - (remainder < stepRemainder) >= adx) {
            return true;  // the edge ended before the range
        }
        i32 runStart = left.x;
        for (i64 k = first;; ++k) {
            const i32 y = static_cast<i32>(left.y + sy * k);
            if (y < from || y > to) return true;
            const i64 step = std::min(quotient - 1, adx);
            const i32 x = static_cast<i32>(left.x + step);
            if (!Record(y, (x + runStart + 2) >> 1)) return false;
            runStart = x;
            if (step == adx) return true;
            quotient += stepQuotient;
            remainder += stepRemainder;
            if (remainder >= divisor) {
                ++quotient;
                remainder -= divisor;
            }
        }
    }

    bool Record(i32 rowIndex, i32 x) {
        EdgeRow& row = canvas_->edgeRows[rowIndex];
        if (row.count == row.capacity && !Grow(row)) return false;
        // Before the first crossing not below x: equal values go before the existing ones. Rows
        // hold few crossings, mostly arriving in order, so the shift is short.
        i32 at = row.count;
        while (at > 0 && row.crossings[at - 1] >= x) {
            row.crossings[at] = row.crossings[at - 1];
            --at;
        }
        row.crossings[at] = static_cast<i16>(x);
        ++row.count;
        return true;
    }

    static bool Grow(EdgeRow& row) {
        const i32 capacity = row.capacity + kCrossingStep;
        if (capacity > std::numeric_limits<i16>::max()) return false;
        void* grown = MV_REALLOC(row.crossings, static_cast<u32>(capacity) * sizeof(i16));
        if (grown == nullptr) return false;
        row.crossings = static_cast<i16*>(grown);
        row.capacity = static_cast<i16>(capacity);
        return true;
    }

    RasterCanvas* canvas_;
    i32 rowLimit_;
    RowRange rows_;
};

}  // namespace

bool BuildEdgeTable(RasterCanvas* canvas, EdgeUnit unit, RowRange& rows) {
    const CanvasPath& path = canvas->path;
    EdgeTableBuilder builder(canvas, unit);
    const int shift = unit == EdgeUnit::Pixels ? 2 : 0;
    const auto pointAt = [&](i32 i) { return EdgePoint{path.x[i] >> shift, path.y[i] >> shift}; };
    EdgePoint previous = path.count > 0 ? pointAt(0) : EdgePoint{0, 0};
    for (i32 i = 0; i < path.count; ++i) {
        const EdgePoint point = pointAt(i);
        if (path.kind[i] != kPointMove && !builder.AddEdge(previous, point)) {
            builder.EmptyTouchedRows();
            rows = RowRange{};
            return false;
        }
        previous = point;
    }
    rows = builder.rows();
    return true;
}

}  // namespace mv
