#include "core/map/geometry/line_clipper.h"

namespace mv {
namespace {

constexpr u32 kHorizontal = kOutLeft | kOutRight;
constexpr u32 kVertical = kOutTop | kOutBottom;

// Slot 0 of the work buffer: equal to no clamped point.
constexpr DoublePoint kSentinel{-2147483648.0, -2147483648.0};

// The corner clippers are one clipper seen in a mirror: negating x exchanges left and right
// (and the comparisons with them), negating y exchanges top and bottom. Negation is exact in
// floating point, so the mirrored computation gives exactly the negated crossings.
struct Mirror {
    bool x;
    bool y;

    ClipRect Apply(const ClipRect& r) const {
        return {x ? -r.right : r.left, y ? -r.bottom : r.top, x ? -r.left : r.right,
                y ? -r.top : r.bottom};
    }
    ClipSegment Apply(const ClipSegment& s) const {
        return {x ? -s.x0 : s.x0, y ? -s.y0 : s.y0, x ? -s.x1 : s.x1, y ? -s.y1 : s.y1};
    }
    DoublePoint Apply(const DoublePoint& p) const { return {x ? -p.x : p.x, y ? -p.y : p.y}; }
    u32 Apply(u32 code) const {
        if (x)
            code = (code & ~kHorizontal) | ((code & kOutLeft) ? kOutRight : 0) |
                   ((code & kOutRight) ? kOutLeft : 0);
        if (y)
            code = (code & ~kVertical) | ((code & kOutTop) ? kOutBottom : 0) |
                   ((code & kOutBottom) ? kOutTop : 0);
        return code;
    }
};

u32 ClipFromCorner(const ClipRect& rect, u32 to, const ClipSegment& segment, Mirror mirror,
                   DoublePoint* out) {
    const u32 count =
        ClipFromTopLeft(mirror.Apply(rect), mirror.Apply(to), mirror.Apply(segment), out);
    for (u32 i = 0; i < count; ++i)
        out[i] = mirror.Apply(out[i]);
    return count;
}

// Where a segment that starts inside leaves the rectangle towards outcode `to`.
DoublePoint ExitPoint(const ClipRect& r, u32 to, const ClipSegment& s) {
    switch (to) {
        case kOutLeft:
            return {r.left, ClipYAtX(r.left, s)};
        case kOutRight:
            return {r.right, ClipYAtX(r.right, s)};
        case kOutTop:
            return {ClipXAtY(r.top, s), r.top};
        case kOutBottom:
            return {ClipXAtY(r.bottom, s), r.bottom};
        default: {
            const f64 side = (to & kOutLeft) ? r.left : r.right;
            const f64 y = ClipYAtX(side, s);
            if ((to & kOutTop) && y < r.top) return {ClipXAtY(r.top, s), r.top};
            if ((to & kOutBottom) && y > r.bottom) return {ClipXAtY(r.bottom, s), r.bottom};
            return {side, y};
        }
    }
}

u32 ClipFromBorder(const ClipRect& r, u32 from, u32 to, const ClipSegment& s, DoublePoint* out) {
    switch (from) {
        case kOutLeft:
            return ClipFromVerticalEdge(r, to, s, r.left, r.right, out);
        case kOutRight:
            return ClipFromVerticalEdge(r, to, s, r.right, r.left, out);
        case kOutTop:
            return ClipFromHorizontalEdge(r, to, s, r.top, r.bottom, out);
        case kOutBottom:
            return ClipFromHorizontalEdge(r, to, s, r.bottom, r.top, out);
        case kOutLeft | kOutTop:
            return ClipFromTopLeft(r, to, s, out);
        case kOutRight | kOutTop:
            return ClipFromTopRight(r, to, s, out);
        case kOutLeft | kOutBottom:
            return ClipFromBottomLeft(r, to, s, out);
        default:
            return ClipFromBottomRight(r, to, s, out);
    }
}

}  // namespace

u32 ClampToView(const ClipRect& r, const DoublePoint& point, DoublePoint& clamped) {
    const u32 code = Outcode(r, point);
    clamped = point;
    if (code & kOutLeft) clamped.x = r.left;
    if (code & kOutRight) clamped.x = r.right;
    if (code & kOutTop) clamped.y = r.top;
    if (code & kOutBottom) clamped.y = r.bottom;
    return code;
}

f64 ClipXAtY(f64 y, const ClipSegment& s) {
    return ((s.x1 - s.x0) * (y - s.y0)) / (s.y1 - s.y0) + s.x0;
}

f64 ClipYAtX(f64 x, const ClipSegment& s) {
    return ((s.y1 - s.y0) * (x - s.x0)) / (s.x1 - s.x0) + s.y0;
}

u32 ClipFromVerticalEdge(const ClipRect& r, u32 to, const ClipSegment& s, f64 nearEdge, f64 farEdge,
                         DoublePoint* out) {
    const bool beyondFar = (to & kHorizontal) != 0;
    const u32 vertical = to & kVertical;
    if (vertical == 0) {
        out[0] = {nearEdge, ClipYAtX(nearEdge, s)};
        if (!beyondFar) return 1;
        out[1] = {farEdge, ClipYAtX(farEdge, s)};
        return 2;
    }
    const bool above = vertical == kOutTop;
    const f64 edge = above ? r.top : r.bottom;
    const f64 atNear = ClipYAtX(nearEdge, s);
    if (above ? atNear <= edge : atNear >= edge) {
        out[0] = {nearEdge, edge};
        return 1;
    }
    out[0] = {nearEdge, atNear};
    if (beyondFar) {
        const f64 atFar = ClipYAtX(farEdge, s);
        if (!(above ? atFar < edge : atFar > edge)) {
            out[1] = {farEdge, atFar};
            return 2;
        }
    }
    out[1] = {ClipXAtY(edge, s), edge};
    return 2;
}

u32 ClipFromHorizontalEdge(const ClipRect& r, u32 to, const ClipSegment& s, f64 nearEdge,
                           f64 farEdge, DoublePoint* out) {
    const bool beyondFar = (to & kVertical) != 0;
    const u32 horizontal = to & kHorizontal;
    if (horizontal == 0) {
        out[0] = {ClipXAtY(nearEdge, s), nearEdge};
        if (!beyondFar) return 1;
        out[1] = {ClipXAtY(farEdge, s), farEdge};
        return 2;
    }
    const bool leftward = horizontal == kOutLeft;
    const f64 edge = leftward ? r.left : r.right;
    const f64 atNear = ClipXAtY(nearEdge, s);
    if (leftward ? atNear <= edge : atNear >= edge) {
        out[0] = {edge, nearEdge};
        return 1;
    }
    out[0] = {atNear, nearEdge};
    if (beyondFar) {
        const f64 atFar = ClipXAtY(farEdge, s);
        if (!(leftward ? atFar < edge : atFar > edge)) {
            out[1] = {atFar, farEdge};
            return 2;
        }
    }
    out[1] = {edge, ClipYAtX(edge, s)};
    return 2;
}

u32 ClipFromTopLeft(const ClipRect& r, u32 to, const ClipSegment& s, DoublePoint* out) {
    const auto entry = [&]() -> DoublePoint {
        const f64 y = ClipYAtX(r.left, s);
        return y < r.top ? DoublePoint{ClipXAtY(r.top, s), r.top} : DoublePoint{r.left, y};
    };
    switch (to) {
        case 0:
            out[0] = entry();
            return 1;
        case kOutRight: {
            const f64 atRight = ClipYAtX(r.right, s);
            if (atRight <= r.top) {
                out[0] = {r.right, r.top};
                return 1;
            }
            out[0] = entry();
            out[1] = {r.right, atRight};
            return 2;
        }
        case kOutBottom: {
            const f64 atBottom = ClipXAtY(r.bottom, s);
            if (atBottom <= r.left) {
                out[0] = {r.left, r.bottom};
                return 1;
            }
            const f64 atTop = ClipXAtY(r.top, s);
            out[0] = atTop < r.left ? DoublePoint{r.left, ClipYAtX(r.left, s)}
                                    : DoublePoint{atTop, r.top};
            out[1] = {atBottom, r.bottom};
            return 2;
        }
        case kOutRight | kOutBottom: {
            const f64 atBottom = ClipXAtY(r.bottom, s);
            if (atBottom <= r.left) {
                out[0] = {r.left, r.bottom};
                return 1;
            }
            const f64 atRight = ClipYAtX(r.right, s);
            if (atBottom > r.right && atRight <= r.top) {
                out[0] = {r.right, r.top};
                return 1;
            }
            out[0] = entry();
            out[1] = atBottom > r.right ? DoublePoint{r.right, atRight}
                                        : DoublePoint{atBottom, r.bottom};
            return 2;
        }
        default:
            return 0;
    }
}

u32 ClipFromTopRight(const ClipRect& rect, u32 to, const ClipSegment& segment, DoublePoint* out) {
    return ClipFromCorner(rect, to, segment, Mirror{true, false}, out);
}

u32 ClipFromBottomLeft(const ClipRect& rect, u32 to, const ClipSegment& segment, DoublePoint* out) {
    return ClipFromCorner(rect, to, segment, Mirror{false, true}, out);
}

u32 ClipFromBottomRight(const ClipRect& rect, u32 to, const ClipSegment& segment,
                        DoublePoint* out) {
    return ClipFromCorner(rect, to, segment, Mirror{true, true}, out);
}

u32 ClipLineToView(const ClipRect& rect, std::span<const DoublePoint> mapped,
                   std::span<DoublePoint> work) {
    if (mapped.empty() || work.size() < ClipWorkSize(mapped.size())) return 0;
    work[0] = kSentinel;
    DoublePoint previous = mapped[0];
    u32 from = ClampToView(rect, previous, work[1]);
    std::size_t cur = 1;
    for (std::size_t j = 1; j < mapped.size(); ++j) {
        const DoublePoint point = mapped[j];
        const u32 to = ClampToView(rect, point, work[cur + 1]);
        const u32 shared = from & to;
        if (from == 0 && to == 0) {
            if (work[cur + 1] != work[cur]) ++cur;
        } else if (shared != 0) {
            // Both beyond one border: a run along it keeps only its ends.
            if (shared == kOutLeft || shared == kOutRight) {
                if (work[cur - 1].x == work[cur].x) {
                    work[cur] = work[cur + 1];
                } else {
                    ++cur;
                }
            } else if (shared == kOutTop || shared == kOutBottom) {
                if (work[cur - 1].y == work[cur].y) {
                    work[cur] = work[cur + 1];
                } else {
                    ++cur;
                }
            }
        } else {
            const ClipSegment segment{previous.x, previous.y, point.x, point.y};
            DoublePoint border[2];
            u32 k = 1;
            if (from == 0) {
                border[0] = ExitPoint(rect, to, segment);
            } else {
                k = ClipFromBorder(rect, from, to, segment, border);
            }
            work[cur + k + 1] = work[cur + 1];
            for (u32 i = 0; i < k; ++i)
                work[cur + 1 + i] = border[i];
            cur += k + 1;
        }
        previous = point;
        from = to;
    }
    return static_cast<u32>(cur);
}

}  // namespace mv
