// What the program draws over the map: the road edits into the picture; over it the furniture
// with the touch buttons, a highlighted road once, the route flags and the monitored tracks.
#include "app/view/app_context.h"
#include "app/view/tap_zones.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/chart_transform.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"

namespace mv {
namespace {

// The highlight's red, and its width in points.
constexpr platform::ColourRef kHighlightColour = 0x0000FF;
constexpr f64 kHighlightPoints = 3.0;

}  // namespace

void AppContext::Draw(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jGPSContext::Draw(dc, left, top, right, bottom);
    DrawRoadEditLayer(dc, left, top, right, bottom);
}

void AppContext::DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    HDC target = OverlayDC() != nullptr ? OverlayDC() : dc;
    if (HDC over = FurnitureOverlayDC(); over != nullptr)
        DrawFurniture(over, left, top, right, bottom);
    if (highlightLine != 0) {
        DrawHighlightLine(target);
        highlightLine = 0;
    }
    DrawRouteFlags(target, left, top, right, bottom);
    if (drawTracks) drawTracks(target, left, top, right, bottom);
}

void AppContext::DrawHighlightLine(HDC dc) {
    jCtxChart* chart = GetLoadedRoutingChart();
    if (chart == nullptr || dc == nullptr) return;
    const u32 n = static_cast<u32>(highlightLine);
    const ChartTransform* transform = chart->Transform();
    // Only a line of the chart: an index from elsewhere draws nothing.
    if (n == 0 || n >= chart->LineCount() || transform == nullptr ||
        transform->transform == nullptr) {
        return;
    }
    const ChartLine line = chart->GetLine(n);
    const u32 count = GetLinePointCount(line);
    const i32 width =
        RoundToInt(Projection().UnitsPerMm() * kMillimetresPerPoint * kHighlightPoints);
    const platform::Pen old =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, width, kHighlightColour));
    bool first = true;
    for (u32 i = 0; i < count; ++i) {
        const IntPoint p = GetLinePoint(line, i);
        DoublePoint q;
        if (!transform->transform->Forward(p.x, p.y, q)) continue;
        const i32 x = RoundToInt(q.x);
        const i32 y = RoundToInt(q.y);
        if (first) {
            platform::MoveTo(dc, x, y);
            first = false;
        } else {
            platform::LineTo(dc, x, y);
        }
    }
    dc->SelectPen(old);
}

}  // namespace mv
