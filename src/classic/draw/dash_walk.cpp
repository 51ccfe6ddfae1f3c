#include "classic/draw/dash_walk.h"

#include <algorithm>

#include "core/map/geometry/numeric.h"

namespace mv::classic {
namespace {

constexpr f64 kShortestSegment = 0.3;
// An entry left with no more than this past a vertex ends at the vertex.
constexpr f64 kVertexSlack = 1.0;

f64 EntryLength(std::span<const f64> lengths, std::size_t entry) {
    return std::max(lengths[entry], 0.0);
}

DoublePoint Along(IntPoint a, f64 dx, f64 dy, f64 t) {
    return {a.x + dx * t, a.y + dy * t};
}

}  // namespace

bool DashPatternWalks(std::span<const f64> lengths) {
    f64 sum = 0.0;
    for (const f64 length : lengths)
        sum += std::max(length, 0.0);
    return sum > 0.0;
}

void WalkDashes(std::span<const IntPoint> points, std::span<const f64> lengths,
                const DashPieceSink& sink) {
    if (!DashPatternWalks(lengths)) return;
    std::size_t entry = 0;
    f64 used = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const IntPoint a = points[i - 1];
        const f64 dx = static_cast<f64>(points[i].x) - a.x;
        const f64 dy = static_cast<f64>(points[i].y) - a.y;
        const f64 length = FastSqrt(dx * dx + dy * dy);
        if (length < kShortestSegment) continue;
        f64 position = 0.0;
        while (position < length) {
            const f64 remaining = EntryLength(lengths, entry) - used;
            const bool drawn = entry % 2 == 0;
            if (position + remaining <= length) {
                if (drawn && remaining > 0.0) {
                    sink(Along(a, dx, dy, position / length),
                         Along(a, dx, dy, (position + remaining) / length));
                }
                position += remaining;
                used = 0.0;
                entry = (entry + 1) % lengths.size();
                continue;
            }
            if (drawn) sink(Along(a, dx, dy, position / length), Along(a, dx, dy, 1.0));
            if (position + remaining - length <= kVertexSlack) {
                used = 0.0;
                entry = (entry + 1) % lengths.size();
            } else {
                used += length - position;
            }
            break;
        }
    }
}

bool ClipSegment(DoublePoint& from, DoublePoint& to, f64 left, f64 top, f64 right, f64 bottom) {
    // Liang-Barsky: the segment's parameter range inside each pair of borders.
    const f64 dx = to.x - from.x;
    const f64 dy = to.y - from.y;
    f64 t0 = 0.0;
    f64 t1 = 1.0;
    const auto edge = [&](f64 p, f64 q) {
        if (p == 0.0) return q >= 0.0;
        const f64 r = q / p;
        if (p < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!edge(-dx, from.x - left) || !edge(dx, right - from.x) || !edge(-dy, from.y - top) ||
        !edge(dy, bottom - from.y)) {
        return false;
    }
    const DoublePoint start = from;
    from = {start.x + dx * t0, start.y + dy * t0};
    to = {start.x + dx * t1, start.y + dy * t1};
    return true;
}

}  // namespace mv::classic
