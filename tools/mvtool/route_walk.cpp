#include "route_walk.h"

#include <cmath>

#include "core/route/route_following.h"

namespace mv::tool {

void WalkPolyline(std::span<const DoublePoint> polyline, f64 step,
                  const std::function<void(const WalkPosition&)>& visit) {
    f64 walked = 0.0;  // up to the segment's start
    f64 next = 0.0;    // of the next place
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const DoublePoint a = polyline[i - 1], b = polyline[i];
        const f64 length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0.0) continue;
        const f64 course = SegmentHeading(a, b);
        const bool last = i + 1 == polyline.size();
        while (next < walked + length || (last && next <= walked + length)) {
            const f64 t = (next - walked) / length;
            visit({{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, course, next});
            next += step;
        }
        walked += length;
    }
}

}  // namespace mv::tool
