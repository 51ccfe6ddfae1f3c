// Marks and bookmarks over the older edition's map: a symbol or a small flag with its label at
// the mark's point, or a map object's lines in magenta.
#include <string>
#include <vector>

#include "classic/draw/win_context.h"
#include "classic/fonts/mark_name.h"
#include "classic/fonts/text_writer.h"
#include "classic/map/cell_pixels.h"
#include "classic/window/projected_polyline.h"
#include "core/map/cells/chart_records.h"
#include "core/map/cells/object_mark_lines.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/marks.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/colour_ref.h"
#include "platform/draw/device_caps.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/text_align_flags.h"

namespace mv::classic {
namespace {

constexpr platform::ColourRef kMarkMagenta = platform::RgbColour(255, 0, 255);
// Bold with a halo.
constexpr u32 kMarkTextStyle = kTextBold | kTextHalo;

void DrawPixelPiece(HDC dc, std::span<const IntPoint> piece) {
    std::vector<platform::Point> points;
    points.reserve(piece.size());
    for (const IntPoint p : piece)
        points.push_back({p.x, p.y});
    platform::Polyline(dc, points);
}

}  // namespace

void jWinContext::DrawChartLine(HDC dc, const jCtxChart& cell, const ChartLine& line) {
    const ChartTransform* transform = cell.Transform();
    if (transform == nullptr) return;
    std::vector<IntPoint> pixels;
    if (!LinePixels(*transform, line, pixels)) return;
    const ViewRect view = GetViewRect();
    const auto draw = [dc](std::span<const IntPoint> piece) { DrawPixelPiece(dc, piece); };
    PolylineClipper clipper;
    if (transform_.IsTilted()) {
        ProjectedPolylineClipper projected;
        clipper.Clip(pixels, view, [&](std::span<const IntPoint> piece) {
            projected.ProjectAndClipPiece(piece, transform_, view, draw);
        });
    } else {
        clipper.Clip(pixels, view, draw);
    }
}

bool jWinContext::IsBoxVisible(HDC dc, const ChartTransform& transform, IntPoint min,
                               IntPoint max) {
    DoublePoint low, high;
    if (dc == nullptr || !ChartTransformBounds(transform, min.x, min.y, max.x, max.y, low, high)) {
        return false;
    }
    return platform::RectVisible(dc, platform::Rect{RoundToInt(low.x), RoundToInt(low.y),
                                                    RoundToInt(high.x), RoundToInt(high.y)});
}

void jWinContext::DrawMark(HDC dc, const MarkNode& mark) {
    if (dc == nullptr) return;
    if (IsObjectMark(mark)) {
        if (mark.chart == nullptr || mark.chart->Transform() == nullptr) return;
        const jCtxChart& cell = *mark.chart;
        const platform::Pen old =
            dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 4, kMarkMagenta));
        ForEachObjectMarkLine(
            cell, mark.geoRef,
            [&](const ChartArea& area) {
                IntPoint min, max;
                return AreaBounds(area, cell, min, max) &&
                       IsBoxVisible(dc, *cell.Transform(), min, max);
            },
            [&](const ChartLine& line) { DrawChartLine(dc, cell, line); });
        dc->SelectPen(old);
        return;
    }
    const GeoPoint at = GetMarkPosition(mark);
    IntPoint p;
    if (!GeoToScreen(at.latitude, at.longitude, p)) return;
    if (perspective != 0.0) transform_.ProjectInt(p.x, p.y, p.x, p.y);
    const f64 k = PixelsPerPoint();
    const i32 a = RoundToInt(6 * k), b = RoundToInt(9 * k);
    const ViewRect view = GetViewRect();
    if (i64{p.x} < i64{view.left} - a || i64{p.x} > i64{view.right} + a ||
        i64{p.y} < i64{view.top} - a || i64{p.y} > i64{view.bottom} + a) {
        return;
    }
    const platform::ColourRef oldColour = dc->SetTextColour(kMarkMagenta);
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const MarkDrawing drawing = ReadMarkName(GetMarkName(mark));
    if (drawing.symbol) {
        DrawText(dc, p.x, p.y, drawing.symbol->face, RoundToInt(drawing.symbol->size * k), 0,
                 platform::kTaBaseline, kMarkTextStyle, NightPalette(),
                 std::u16string_view(&drawing.symbol->code, 1));
    } else {
        const platform::Pen old =
            dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 2, kMarkMagenta));
        const platform::Point flag[][2] = {{{p.x, p.y}, {p.x + a, p.y + a / 2}},
                                           {{p.x, p.y}, {p.x, p.y + a}},
                                           {{p.x, p.y + 1}, {p.x + a, p.y + b}}};
        for (const auto& stroke : flag)
            platform::Polyline(dc, stroke);
        dc->SelectPen(old);
    }
    DrawText(dc, p.x + b, p.y + b, u"Arial", RoundToInt(7 * k), 0, platform::kTaBaseline,
             kMarkTextStyle, NightPalette(), drawing.label);
    dc->SetBackgroundMode(oldMode);
    dc->SetTextColour(oldColour);
}

}  // namespace mv::classic
