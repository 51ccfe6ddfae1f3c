#include "core/draw/polyline_clipper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mv {
namespace {

constexpr u32 kLeft = 1;
constexpr u32 kTop = 2;
constexpr u32 kRight = 4;
constexpr u32 kBottom = 8;

bool IsFinite(const DoublePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Where the segment crosses the border on the side of its end with outcode `code`: the vertical
// edge first, replaced by the horizontal edge when that crossing lies within the rectangle's
// width. The segment's other end is never beyond the same edge, so no denominator is zero.
DoublePoint BorderPoint(const ClipRect& r, const ClipSegment& segment, DoublePoint end, u32 code) {
    DoublePoint point = end;
    if (code & kLeft) {
        point = {r.left, ClipYAtX(r.left, segment)};
    } else if (code & kRight) {
        point = {r.right, ClipYAtX(r.right, segment)};
    }
    const f64 edge = (code & kTop) ? r.top : r.bottom;
    if (code & (kTop | kBottom)) {
        const f64 x = ClipXAtY(edge, segment);
        if (x >= r.left && x <= r.right) point = {x, edge};
    }
    return point;
}

void ClipRun(std::span<const DoublePoint> run, const ClipRect& rect,
             const ClippedPieceCallback& callback, std::vector<DoublePoint>& piece) {
    piece.clear();
    DoublePoint q = run.front();
    u32 qCode = Outcode(rect, q);
    if (qCode == 0) piece.push_back(q);
    for (const DoublePoint& p : run.subspan(1)) {
        const u32 code = Outcode(rect, p);
        const ClipSegment segment{q.x, q.y, p.x, p.y};
        if (code == 0) {
            if (qCode != 0) piece.push_back(BorderPoint(rect, segment, q, qCode));
            piece.push_back(p);
        } else if ((code & qCode) == 0) {
            if (qCode != 0) piece.push_back(BorderPoint(rect, segment, q, qCode));
            piece.push_back(BorderPoint(rect, segment, p, code));
            callback(piece);
            piece.clear();
        }
        q = p;
        qCode = code;
    }
    if (!piece.empty()) callback(piece);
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
