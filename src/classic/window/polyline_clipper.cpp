#include "classic/window/polyline_clipper.h"

#include <new>

#include "core/map/geometry/rounding.h"

namespace mv::classic {

i32 SegmentXAtY(f64 y, IntPoint a, IntPoint b) {
    const f64 dx = static_cast<f64>(b.x) - a.x;
    const f64 dy = static_cast<f64>(b.y) - a.y;
    return RoundToInt((y - a.y) * dx / dy + a.x);
}

i32 SegmentYAtX(f64 x, IntPoint a, IntPoint b) {
    const f64 dx = static_cast<f64>(b.x) - a.x;
    const f64 dy = static_cast<f64>(b.y) - a.y;
    return RoundToInt((x - a.x) * dy / dx + a.y);
}

IntPoint BorderPoint(const ViewRect& rect, IntPoint outside, u32 code, IntPoint other) {
    IntPoint point = outside;
    if (code & kOutLeft) {
        point = {rect.left, SegmentYAtX(rect.left, outside, other)};
    } else if (code & kOutRight) {
        point = {rect.right, SegmentYAtX(rect.right, outside, other)};
    }
    if (code & (kOutTop | kOutBottom)) {
        const i32 edge = (code & kOutTop) ? rect.top : rect.bottom;
        const i32 x = SegmentXAtY(edge, outside, other);
        if (x >= rect.left && x <= rect.right) point = {x, edge};
    }
    return point;
}

bool PolylineClipper::Reserve(std::size_t count) {
    if (piece_.size() >= count) return true;
    try {
        piece_.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace mv::classic
