#include "core/draw/portrayal/line_drawing.h"

#include <limits>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/dash_piece_polygons.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/alloc.h"

namespace mv {
namespace {

constexpr f64 kPen = -1.0;
constexpr f64 kNaN = std::numeric_limits<f64>::quiet_NaN();

}  // namespace

ClipRect ToClipRect(const ViewRect& r) {
    return {static_cast<f64>(r.left), static_cast<f64>(r.top), static_cast<f64>(r.right),
            static_cast<f64>(r.bottom)};
}

void DrawClippedSegments(RasterCanvas* canvas, std::span<const DoublePoint> piece) {
    if (!IsCanvas(canvas)) return;
    for (std::size_t k = 1; k < piece.size(); ++k) {
        CanvasDrawLineF(canvas, piece[k - 1].x, piece[k - 1].y, piece[k].x, piece[k].y, kPen,
                        kCurrentColour);
    }
}

void ProjectClippedPiece(RasterCanvas* canvas, std::span<const DoublePoint> piece,
                         const ClipRect& frame) {
    EngineVector<DoublePoint> projected{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(projected, piece.size())) return;
    for (const DoublePoint& p : piece) {
        DoublePoint q = p;
        if (PerspectiveProject(p.x, p.y, q.x, q.y)) projected.push_back(q);
    }
    ClipPolyline(projected, frame, [canvas](std::span<const DoublePoint> visible) {
        DrawClippedSegments(canvas, visible);
    });
}

void DrawBandPiece(RasterCanvas* canvas, const DashPiece& piece, const DashStyle& style) {
    if (!IsCanvas(canvas) || piece.start == piece.end) return;
    if (!style.perspective) {
        CanvasDrawLineF(canvas, piece.start.x, piece.start.y, piece.end.x, piece.end.y, kPen,
                        kCurrentColour);
        return;
    }
    const auto band = BandPiecePolygon(piece, style, GetPerspectiveTransform());
    if (!band) return;
    CanvasBeginPath(canvas);
    for (std::size_t i = 0; i < band->size(); ++i)
        CanvasAddPoint(canvas, (*band)[i].x, (*band)[i].y, i == 0 ? kPointMove : kPointLine);
    CanvasClosePath(canvas);
    CanvasFillPath(canvas, kCurrentColour);
}

void DrawArrowPiece(RasterCanvas* canvas, const DashPiece& piece, const DashStyle& style) {
    if (!IsCanvas(canvas)) return;
    const ArrowPolygon arrow = ArrowPiecePolygon(piece, style, GetPerspectiveTransform());
    if (arrow.empty()) return;
    CanvasBeginPath(canvas);
    // The outer triangle and, for a hollow arrow, the inner one each start a figure.
    const std::span<const DoublePoint> points = arrow.Points();
    for (std::size_t i = 0; i < points.size(); i += 4)
        CanvasAddPoints(canvas, points.subspan(i, 4), true);
    CanvasFillPath(canvas, kCurrentColour);
}

void ProjectPolylineBreakingAtHorizon(std::span<DoublePoint> points) {
    const PerspectiveTransform& transform = GetPerspectiveTransform();
    for (DoublePoint& p : points) {
        if (!transform.Project(p.x, p.y, p.x, p.y)) p = {kNaN, kNaN};
    }
}

void DrawProjectedPolyline(jDrawContext& context, platform::HDC dc,
                           std::span<const DoublePoint> points) {
    RasterCanvas* canvas = context.GetSurface(dc);
    if (canvas == nullptr) return;
    // Without memory for its projected points the line is not drawn.
    EngineVector<DoublePoint> projected{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(projected, points.size())) return;
    projected.assign(points.begin(), points.end());
    ProjectPolylineBreakingAtHorizon(projected);
    ClipPolyline(
        projected, ToClipRect(context.GetViewRect()),
        [canvas](std::span<const DoublePoint> piece) { DrawClippedSegments(canvas, piece); });
}

void jDrawContext::DrawChartLine(HDC dc, const ChartTransform& transform, const ChartLine& line) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr || transform.transform == nullptr) return;
    const u32 count = GetLinePointCount(line);
    EngineVector<DoublePoint> points{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(points, count)) return;
    // Points the transform cannot bring into the 32-bit range are left out.
    for (u32 i = 0; i < count; ++i) {
        const IntPoint p = GetLinePoint(line, i);
        DoublePoint mapped;
        if (transform.transform->Forward(p.x, p.y, mapped)) points.push_back(mapped);
    }
    const ClipRect view = ToClipRect(GetViewRect());
    if (!IsPerspective()) {
        ClipPolyline(points, view, [canvas](std::span<const DoublePoint> piece) {
            DrawClippedSegments(canvas, piece);
        });
        return;
    }
    ClipPolyline(points, view, [canvas, &view](std::span<const DoublePoint> piece) {
        ProjectClippedPiece(canvas, piece, view);
    });
}

void jDrawContext::DrawDashedBand(HDC dc, std::span<const DoublePoint> points,
                                  std::span<const f64> pattern, f64 halfWidth) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const ViewRect view = GetViewRect();
    DashStyle style;
    style.Init(0, halfWidth, false, {view.left, view.top}, {view.right, view.bottom}, true, this);
    WalkDashPattern(points, pattern, true, style,
                    [canvas](const DashPiece& piece, const DashStyle& pieceStyle) {
                        DrawBandPiece(canvas, piece, pieceStyle);
                    });
}

}  // namespace mv
