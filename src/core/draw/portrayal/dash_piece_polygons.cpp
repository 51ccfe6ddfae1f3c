#include "core/draw/portrayal/dash_piece_polygons.h"

#include <cmath>

#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/numeric.h"
#include "core/window/portrayal/line_geometry.h"

namespace mv {
namespace {

// Inset of a hollow arrow's inner triangle: the width of its outline.
constexpr f64 kPlanOutline = 1.0;
constexpr f64 kPerspectiveOutline = 0.15;

bool IsDrawable(const DashPiece& piece) {
    return IsFinite(piece.start) && IsFinite(piece.end) && piece.start != piece.end;
}

// Projects the points in place; false as soon as one fails or lands outside `clip`.
bool ProjectInside(std::span<DoublePoint> points, const PerspectiveTransform& transform,
                   const ClipRect& clip) {
    for (DoublePoint& p : points) {
        if (!transform.Project(p.x, p.y, p.x, p.y) || Outcode(clip, p) != 0) return false;
    }
    return true;
}

DoublePoint Along(DoublePoint p, DoublePoint direction, f64 distance) {
    return {p.x + direction.x * distance, p.y + direction.y * distance};
}

// Projects the three corners of each of `triangles` triangles, held four points apart, in place,
// two at a time as Project would one by one; false as soon as one fails or lands outside `clip`.
bool ProjectTriangles(std::array<DoublePoint, 8>& points, u32 triangles,
                      const PerspectiveTransform& transform, const ClipRect& clip) {
    const auto inside = [&clip](DoublePoint a, DoublePoint b) {
        return (Outcode(clip, a) | Outcode(clip, b)) == 0;
    };
    if (transform.ProjectPair(points[0], points[1], points[0], points[1]) != 3 ||
        !inside(points[0], points[1])) {
        return false;
    }
    if (triangles == 1)
        return transform.Project(points[2].x, points[2].y, points[2].x, points[2].y) &&
               Outcode(clip, points[2]) == 0;
    return transform.ProjectPair(points[2], points[4], points[2], points[4]) == 3 &&
           inside(points[2], points[4]) &&
           transform.ProjectPair(points[5], points[6], points[5], points[6]) == 3 &&
           inside(points[5], points[6]);
}

}  // namespace

std::optional<std::array<DoublePoint, 4>> BandPiecePolygon(const DashPiece& piece,
                                                           const DashStyle& style,
                                                           const PerspectiveTransform& transform) {
    if (!style.perspective || !style.clip || !IsDrawable(piece)) return std::nullopt;
    const std::array<DoublePoint, 2> line{piece.start, piece.end};
    std::array<DoublePoint, 2> plus;
    std::array<DoublePoint, 2> minus;
    if (OffsetPolyline(line, style.halfWidth, plus) != 2 ||
        OffsetPolyline(line, -style.halfWidth, minus) != 2) {
        return std::nullopt;
    }
    std::array<DoublePoint, 4> corners{minus[1], minus[0], plus[0], plus[1]};
    if (!ProjectInside(corners, transform, *style.clip)) return std::nullopt;
    return corners;
}

ArrowPolygon ArrowPiecePolygon(const DashPiece& piece, const DashStyle& style,
                               const PerspectiveTransform& transform) {
    const f64 w = style.halfWidth;
    if (!IsDrawable(piece) || !(w > 0.0) || !std::isfinite(w)) return {};
    if (style.perspective && !style.clip) return {};
    const f64 dx = piece.end.x - piece.start.x;
    const f64 dy = piece.end.y - piece.start.y;
    const f64 length = FastSqrt(dx * dx + dy * dy);
    if (!(length > 0.0) || !std::isfinite(length)) return {};
    const DoublePoint u{dx / length, dy / length};
    const DoublePoint n{u.y, -u.x};

    ArrowPolygon arrow;
    std::array<DoublePoint, 8>& points = arrow.points;
    points[0] = piece.start;
    points[1] = Along(piece.end, n, w);
    points[2] = Along(piece.end, n, -w);
    arrow.count = 4;
    if (style.hollow) {
        const f64 f = style.perspective ? kPerspectiveOutline : kPlanOutline;
        const f64 side = FastSqrt(w * w + length * length);
        const f64 tipInset = (side / w) * f;
        const f64 baseHalf = w - (side + w) * (1.0 / length) * f;
        const DoublePoint innerBase = Along(piece.end, u, -f);
        points[4] = Along(piece.start, u, tipInset);
        points[5] = Along(innerBase, n, baseHalf);
        points[6] = Along(innerBase, n, -baseHalf);
        arrow.count = 8;
    }
    // Each triangle closes on its first point, projected alike.
    if (style.perspective && !ProjectTriangles(points, arrow.count / 4, transform, *style.clip)) {
        return {};
    }
    points[3] = points[0];
    points[7] = points[4];
    return arrow;
}

}  // namespace mv
