#include "core/graphics/segment_clip.h"

#include <algorithm>
#include <cstdlib>

#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// Liang-Barsky: the parameter range of the segment inside the square.
bool ClipToSquare(f64& x1, f64& y1, f64& x2, f64& y2, f64 limit) {
    const f64 dx = x2 - x1;
    const f64 dy = y2 - y1;
    f64 enter = 0.0;
    f64 leave = 1.0;
    // Each side: the part of the segment where p x t <= q stays inside.
    const f64 p[4] = {-dx, dx, -dy, dy};
    const f64 q[4] = {x1 + limit, limit - x1, y1 + limit, limit - y1};
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0.0) {
            if (q[side] < 0.0) return false;
            continue;
        }
        const f64 t = q[side] / p[side];
        if (p[side] < 0.0) {
            if (t > enter) enter = t;
        } else if (t < leave) {
            leave = t;
        }
        if (enter > leave) return false;
    }
    const f64 startX = x1, startY = y1;
    x1 = startX + enter * dx;
    y1 = startY + enter * dy;
    x2 = startX + leave * dx;
    y2 = startY + leave * dy;
    return true;
}

}  // namespace

bool ClipSegmentToSquare(i64& x1, i64& y1, i64& x2, i64& y2, i64 limit) {
    if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) <= limit) return true;
    f64 fx1 = static_cast<f64>(x1), fy1 = static_cast<f64>(y1);
    f64 fx2 = static_cast<f64>(x2), fy2 = static_cast<f64>(y2);
    if (!ClipToSquare(fx1, fy1, fx2, fy2, static_cast<f64>(limit))) return false;
    x1 = RoundToInt(fx1), y1 = RoundToInt(fy1), x2 = RoundToInt(fx2), y2 = RoundToInt(fy2);
    return true;
}

}  // namespace mv
