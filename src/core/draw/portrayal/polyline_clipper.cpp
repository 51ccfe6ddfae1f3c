#include "core/draw/portrayal/polyline_clipper.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace mv {
namespace {

// Where the segment crosses the border on the side of its end with outcode `code`: the vertical
// edge first, replaced by the horizontal edge when that crossing lies within the rectangle's
// width. The segment's other end is never beyond the same edge, so no denominator is zero.
DoublePoint BorderPoint(const ClipRect& r, const ClipSegment& segment, DoublePoint end, u32 code) {
    DoublePoint point = end;
    if (code & kOutLeft) {
        point = {r.left, ClipYAtX(r.left, segment)};
    } else if (code & kOutRight) {
        point = {r.right, ClipYAtX(r.right, segment)};
    }
    const f64 edge = (code & kOutTop) ? r.top : r.bottom;
    if (code & (kOutTop | kOutBottom)) {
        const f64 x = ClipXAtY(edge, segment);
        if (x >= r.left && x <= r.right) point = {x, edge};
    }
    return point;
}

// A piece is its entry on the border, a stretch of the run's own points inside and its exit on
// the border. A stretch without either, the whole run in a view that holds it, goes to the
// callback in place; the others are put together in `piece`.
void ClipRun(std::span<const DoublePoint> run, const ClipRect& rect,
             const ClippedPieceCallback& callback, std::vector<DoublePoint>& piece) {
    std::size_t first = 0;
    std::size_t count = 0;
    std::optional<DoublePoint> entry;
    const auto finish = [&](const std::optional<DoublePoint>& exit) {
        const std::span<const DoublePoint> inside = run.subspan(first, count);
        if (!entry && !exit) {
            callback(inside);
        } else {
            piece.clear();
            if (entry) piece.push_back(*entry);
            piece.insert(piece.end(), inside.begin(), inside.end());
            if (exit) piece.push_back(*exit);
            callback(piece);
        }
        entry.reset();
        count = 0;
    };
    DoublePoint q = run.front();
    u32 qCode = Outcode(rect, q);
    if (qCode == 0) count = 1;
    for (std::size_t i = 1; i < run.size(); ++i) {
        const DoublePoint p = run[i];
        const u32 code = Outcode(rect, p);
        if (code == 0) {
            if (qCode != 0) {
                entry = BorderPoint(rect, {q.x, q.y, p.x, p.y}, q, qCode);
                first = i;
            }
            ++count;
        } else if ((code & qCode) == 0) {
            const ClipSegment segment{q.x, q.y, p.x, p.y};
            if (qCode != 0) entry = BorderPoint(rect, segment, q, qCode);
            finish(BorderPoint(rect, segment, p, code));
        }
        q = p;
        qCode = code;
    }
    if (entry || count > 0) finish(std::nullopt);
}

}  // namespace

void ClipPolyline(std::span<const DoublePoint> points, const ClipRect& rect,
                  const ClippedPieceCallback& callback) {
    std::vector<DoublePoint> piece;
    auto begin = points.begin();
    while (begin != points.end()) {
        begin = std::find_if(begin, points.end(), IsFinite);
        const auto end = std::find_if_not(begin, points.end(), IsFinite);
        if (begin != end) ClipRun({begin, end}, rect, callback, piece);
        begin = end;
    }
}

}  // namespace mv
