#include <array>

#include "core/draw/context/draw_context.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/map/geometry/numeric.h"

namespace mv {
namespace {

// Segments shorter than this (by the fast square root) have no direction worth a band.
constexpr f64 kShortestBandSegment = 0.05;

DoublePoint Middle(DoublePoint a, DoublePoint b) {
    return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
}

bool IsFar(DoublePoint p) {
    return p.x < -kFarCorner || p.x > kFarCorner || p.y > kFarCorner;
}

}  // namespace

void jDrawContext::DrawWidePolyline3D(RasterCanvas* canvas, std::span<const DoublePoint> points,
                                      f64 halfWidth) {
    if (!IsCanvas(canvas)) return;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const DoublePoint p0 = points[k - 1];
        const DoublePoint p1 = points[k];
        const f64 dx = p1.x - p0.x;
        const f64 dy = p1.y - p0.y;
        const f64 length = FastSqrt(dx * dx + dy * dy);
        if (!(length >= kShortestBandSegment)) continue;
        const f64 kx = halfWidth / length * dx;
        const f64 ky = halfWidth / length * dy;
        // The band's sides at both ends, and the points one half width beyond each end.
        const DoublePoint q1 = PerspectiveProjected(p0.x + ky, p0.y - kx);
        const DoublePoint q2 = PerspectiveProjected(p1.x + ky, p1.y - kx);
        const DoublePoint q3 = PerspectiveProjected(p0.x - ky, p0.y + kx);
        const DoublePoint q4 = PerspectiveProjected(p1.x - ky, p1.y + kx);
        const DoublePoint q5 = PerspectiveProjected(p1.x + kx, p1.y + ky);
        const DoublePoint q6 = PerspectiveProjected(p0.x - kx, p0.y - ky);
        if (IsFar(q1) || IsFar(q2) || IsFar(q3) || IsFar(q4)) continue;
        const std::array<DoublePoint, 8> octagon{Middle(q6, q1), Middle(q6, q3), q3, q4,
                                                 Middle(q5, q4), Middle(q5, q2), q2, q1};
        CanvasBeginPath(canvas);
        for (std::size_t i = 0; i < octagon.size(); ++i) {
            CanvasAddPoint(canvas, octagon[i].x, octagon[i].y, i == 0 ? kPointMove : kPointLine);
        }
        CanvasClosePath(canvas);
        CanvasFillPath(canvas, kCurrentColour);
    }
}

}  // namespace mv
