#include "core/graphics/segment_clip.h"

namespace mv {

bool ClipSegmentToSquare(f64& x1, f64& y1, f64& x2, f64& y2, f64 limit) {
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

}  // namespace mv
