#include "core/graphics/canvas_path.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"

namespace mv {
namespace {

constexpr i32 kFirstPathCapacity = 32;
constexpr i32 kPointBytes = 2 * sizeof(i16) + sizeof(u8);
// The three arrays of one block must stay addressable with 32-bit sizes.
constexpr i32 kMaxPathCapacity = 1 << 26;

i16 ClampToPath(i64 value) {
    return static_cast<i16>(std::clamp<i64>(value, -kPathLimit, kPathLimit));
}

// Room for at least `needed` points.
bool GrowPath(CanvasPath& path, i64 needed) {
    i32 capacity = path.capacity > 0 ? path.capacity : kFirstPathCapacity;
    while (capacity < needed && capacity < kMaxPathCapacity)
        capacity *= 2;
    if (capacity < needed) return false;
    OwnedBlock<u8> block;
    if (!block.Allocate(static_cast<u32>(capacity) * kPointBytes, MV_ALLOC_TAG)) return false;
    auto* x = reinterpret_cast<i16*>(block.data());
    i16* y = x + capacity;
    auto* kind = reinterpret_cast<u8*>(y + capacity);
    if (path.count > 0) {
        std::memcpy(x, path.x, path.count * sizeof(i16));
        std::memcpy(y, path.y, path.count * sizeof(i16));
        std::memcpy(kind, path.kind, path.count);
    }
    path = CanvasPath{std::move(block), x, y, kind, path.count, capacity};
    return true;
}

// The point in quarter pixels clamped to the path's range, as CanvasAddPoint stores it; false
// for a point not finite. A finite value clamped before it is truncated lands where truncating and
// then clamping would: both limits are whole.
bool ToPathPoint(DoublePoint p, i16& x, i16& y) {
    constexpr f64 limit = kPathLimit;
#if defined(__SSE2__)
    // Both coordinates at once, each lane by the same operations as one alone.
    const __m128d v = _mm_loadu_pd(&p.x);
    const __m128d size = _mm_and_pd(v, _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF)));
    if (_mm_movemask_pd(_mm_cmple_pd(size, _mm_set1_pd(std::numeric_limits<f64>::max()))) != 3) {
        return false;
    }
    const __m128d scaled = _mm_add_pd(_mm_mul_pd(v, _mm_set1_pd(4.0)), _mm_set1_pd(0.5));
    const __m128i whole =
        _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(scaled, _mm_set1_pd(-limit)), _mm_set1_pd(limit)));
    x = static_cast<i16>(_mm_cvtsi128_si32(whole));
    y = static_cast<i16>(_mm_extract_epi16(whole, 2));
    return true;
#else
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    x = static_cast<i16>(static_cast<i32>(std::clamp(p.x * 4.0 + 0.5, -limit, limit)));
    y = static_cast<i16>(static_cast<i32>(std::clamp(p.y * 4.0 + 0.5, -limit, limit)));
    return true;
#endif
}

}  // namespace

bool AppendPathPoint(RasterCanvas* canvas, i64 x, i64 y, u8 kind) {
    if (!IsCanvas(canvas)) return false;
    CanvasPath& path = canvas->path;
    const i16 px = ClampToPath(x);
    const i16 py = ClampToPath(y);
    const i32 last = path.count - 1;
    if (last >= 0 && path.x[last] == px && path.y[last] == py && path.kind[last] == kind) {
        return true;
    }
    if (path.count >= path.capacity && !GrowPath(path, i64{path.count} + 1)) {
        path.capacity = 0;
        return false;
    }
    path.x[path.count] = px;
    path.y[path.count] = py;
    path.kind[path.count] = kind;
    if (kind == kPointMove) canvas->figure = FigureStart{px, py, path.count};
    ++path.count;
    return true;
}

void SetPathFigure(RasterCanvas* canvas, std::span<const QuarterPoint> points) {
    if (!IsCanvas(canvas)) return;
    CanvasPath& path = canvas->path;
    path.count = 0;
    if (points.empty()) return;
    // Storage that must grow, and may fail to, takes the points one by one.
    if (static_cast<std::size_t>(path.capacity) < points.size()) {
        u8 kind = kPointMove;
        for (const QuarterPoint& point : points) {
            AppendPathPoint(canvas, point.x, point.y, kind);
            kind = kPointLine;
        }
        return;
    }
    path.x[0] = ClampToPath(points[0].x);
    path.y[0] = ClampToPath(points[0].y);
    path.kind[0] = kPointMove;
    canvas->figure = FigureStart{path.x[0], path.y[0], 0};
    i32 count = 1;
    for (const QuarterPoint& point : points.subspan(1)) {
        const i16 x = ClampToPath(point.x);
        const i16 y = ClampToPath(point.y);
        // The first point is a move, so only a line point can repeat a line point.
        if (count > 1 && path.x[count - 1] == x && path.y[count - 1] == y) continue;
        path.x[count] = x;
        path.y[count] = y;
        path.kind[count] = kPointLine;
        ++count;
    }
    path.count = count;
}

void CanvasBeginPath(RasterCanvas* canvas) {
    if (IsCanvas(canvas)) canvas->path.count = 0;
}

void CanvasAddPointInt(RasterCanvas* canvas, i32 x, i32 y, u8 kind) {
    AppendPathPoint(canvas, i64{x} * 4, i64{y} * 4, kind);
}

void CanvasAddPoint(RasterCanvas* canvas, f64 x, f64 y, u8 kind) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    AppendPathPoint(canvas, SaturateToInt(x * 4.0 + 0.5), SaturateToInt(y * 4.0 + 0.5), kind);
}

void CanvasAddPoints(RasterCanvas* canvas, std::span<const DoublePoint> points, bool move) {
    if (!IsCanvas(canvas)) return;
    CanvasPath& path = canvas->path;
    // Storage that must grow, and may fail to, takes the points one by one.
    if (static_cast<i64>(points.size()) > i64{path.capacity} - path.count &&
        !GrowPath(path, i64{path.count} + static_cast<i64>(points.size()))) {
        for (const DoublePoint& p : points) {
            CanvasAddPoint(canvas, p.x, p.y, move ? kPointMove : kPointLine);
            move = false;
        }
        return;
    }
    // Only the first point may be a move; the last point stored stays at hand for the check
    // against repeats.
    i16* const xs = path.x;
    i16* const ys = path.y;
    u8* const kinds = path.kind;
    i32 count = path.count;
    i16 lastX = count > 0 ? xs[count - 1] : 0;
    i16 lastY = count > 0 ? ys[count - 1] : 0;
    bool lastIsLine = count > 0 && kinds[count - 1] == kPointLine;
    std::size_t i = 0;
    if (move && !points.empty()) {
        i = 1;
        i16 x;
        i16 y;
        if (ToPathPoint(points[0], x, y) &&
            (count == 0 || lastX != x || lastY != y || kinds[count - 1] != kPointMove)) {
            xs[count] = x;
            ys[count] = y;
            kinds[count] = kPointMove;
            canvas->figure = FigureStart{x, y, count};
            ++count;
            lastX = x;
            lastY = y;
            lastIsLine = false;
        }
    }
    for (; i < points.size(); ++i) {
        i16 x;
        i16 y;
        if (!ToPathPoint(points[i], x, y)) continue;
        if (lastIsLine && lastX == x && lastY == y) continue;
        xs[count] = x;
        ys[count] = y;
        kinds[count] = kPointLine;
        ++count;
        lastX = x;
        lastY = y;
        lastIsLine = true;
    }
    path.count = count;
}

void CanvasClosePath(RasterCanvas* canvas) {
    if (!IsCanvas(canvas) || canvas->path.count < 1) return;
    AppendPathPoint(canvas, canvas->path.x[0], canvas->path.y[0], kPointLine);
}

void CanvasEndFigure(RasterCanvas* canvas) {
    if (!IsCanvas(canvas)) return;
    CanvasPath& path = canvas->path;
    const FigureStart start = canvas->figure;
    if (path.count == 0 || start.index < 0) return;
    canvas->figure = FigureStart{};
    // A start left over from before the path was emptied is no figure of this path.
    if (start.index >= path.count) return;
    const i32 last = path.count - 1;
    if (last - start.index >= 2) {
        if (path.x[last] != start.x || path.y[last] != start.y) {
            AppendPathPoint(canvas, start.x, start.y, kPointLine);
        }
    } else {
        path.count = start.index;
    }
}

}  // namespace mv
