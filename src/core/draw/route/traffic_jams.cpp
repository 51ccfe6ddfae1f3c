// Traffic jams: values per road carried into the road graph, and their display beside the roads
// of the routing cell as coloured bands or as signs, with every one-way road's closed direction.
#include <algorithm>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/line_drawing.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/route/jam_form.h"
#include "core/draw/route/road_sign.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/map/geometry/transform.h"
#include "core/route/router.h"
#include "core/window/portrayal/line_geometry.h"
#include "core/window/road_overlay.h"

namespace mv {
namespace {

constexpr u32 kReverseOnly = u32{1} << 30;
constexpr u32 kForwardOnly = u32{1} << 31;
constexpr u32 kRoadMask = 0x3fffff;

constexpr u32 JamEntry(u32 road, i32 value, u32 direction) {
    return (static_cast<u32>(value) & 0xff) | ((road & kRoadMask) << 8) | direction;
}

struct JamInput {
    u32 road = 0;
    i8 forward = -1;
    i8 reverse = -1;
    u8 changed = 0;  // bit 0 a forward edge, bit 1 a reverse edge
};

}  // namespace

void jDrawContext::ClearTrafficJams() {
    trafficJams.clear();
    trafficJams.shrink_to_fit();
    jamsShown = false;
}

i32 jDrawContext::ApplyTrafficJams(std::span<const u32> roads, std::span<const i32> forward,
                                   std::span<const i32> reverse) {
    const std::size_t count = std::min({roads.size(), forward.size(), reverse.size()});
    jCtxChart* chart = GetLoadedRoutingChart();
    if (chart == nullptr || count == 0) return 0;
    jRouter* router = GetChartRouter(*chart);
    jPresentation* presentation = chart->presentation.get();
    if (router == nullptr || !router->HasGraph() || presentation == nullptr) return 0;
    EngineVector<JamInput> inputs{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(inputs, count)) return 0;
    if (!presentation->Lock(true)) return 0;
    const u32 lineCount = std::min(router->LineCount(), chart->LineCount());
    const auto inRange = [](i32 value) { return value >= -127 && value <= 127; };
    for (std::size_t i = 0; i < count; ++i) {
        if (roads[i] >= lineCount || !inRange(forward[i]) || !inRange(reverse[i])) continue;
        inputs.push_back({roads[i], static_cast<i8>(forward[i]), static_cast<i8>(reverse[i]), 0});
        if (forward[i] >= 0)
            router->SetLineSpeedClass(roads[i], false, static_cast<u8>(forward[i]));
        if (reverse[i] >= 0) router->SetLineSpeedClass(roads[i], true, static_cast<u8>(reverse[i]));
    }
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const JamInput& a, const JamInput& b) { return a.road < b.road; });
    for (u32 e = router->EdgeCount(); e-- > 0;) {
        const RoadEdge edge = router->Edge(e);
        const auto found =
            std::lower_bound(inputs.begin(), inputs.end(), edge.Line(),
                             [](const JamInput& input, u32 road) { return input.road < road; });
        if (found == inputs.end() || found->road != edge.Line()) continue;
        const i32 value = edge.Reversed() ? found->reverse : found->forward;
        if (value < 0 || static_cast<u32>(value) == edge.SpeedClass()) continue;
        found->changed |= edge.Reversed() ? 2 : 1;
        router->SetEdgeSpeedClass(e, router->GetLineLength(edge.Line()), value);
    }
    std::size_t added = 0;
    for (const JamInput& input : inputs) {
        if (input.changed == 0) continue;
        added += input.changed == 3 && input.forward != input.reverse ? 2 : 1;
    }
    const std::size_t room = (trafficJams.size() + added + 15) / 16 * 16;
    if (room > trafficJams.capacity() && !ReserveOrRefuse(trafficJams, room)) {
        trafficJams.clear();
        presentation->Lock(false);
        return 0;
    }
    for (const JamInput& input : inputs) {
        switch (input.changed) {
            case 1:
                trafficJams.push_back(JamEntry(input.road, input.forward, kForwardOnly));
                break;
            case 2:
                trafficJams.push_back(JamEntry(input.road, input.reverse, kReverseOnly));
                break;
            case 3:
                if (input.forward == input.reverse) {
                    trafficJams.push_back(JamEntry(input.road, input.forward, 0));
                } else {
                    trafficJams.push_back(JamEntry(input.road, input.reverse, kReverseOnly));
                    trafficJams.push_back(JamEntry(input.road, input.forward, kForwardOnly));
                }
                break;
            default:
                break;
        }
    }
    presentation->Lock(false);
    if (added > 0) redraw = true;
    return static_cast<i32>(added);
}

void jPresInform::DrawTrafficJams(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom,
                                  u32 mode) {
    jDrawContext& context = GetContext();
    jCtxChart& chart = Chart();
    RasterCanvas* canvas = context.GetSurface(dc);
    jRouter* router = context.GetChartRouter(chart);
    const ChartTransform* transform = chart.Transform();
    if (canvas == nullptr || mode == 0 || LargestLine() == 0 || router == nullptr ||
        transform == nullptr || transform->transform == nullptr) {
        return;
    }
    if (context.displayMode == 2 && router->RouteStepCount() != 0) return;
    const u32 lineCount = std::min(router->LineCount(), chart.LineCount());
    // The closed directions of one-way roads, then the jams; drawn from the last to the first,
    // so that the closures come out on top.
    EngineVector<u32> entries{MV_ALLOC_TAG};
    EngineVector<DoublePoint> points{MV_ALLOC_TAG}, offset{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(entries, context.trafficJams.size() + 2 * std::size_t{lineCount}) ||
        !ReserveOrRefuse(points, LargestLine()) || !ReserveOrRefuse(offset, 2 * LargestLine())) {
        return;
    }
    for (u32 i = lineCount; i-- > 1;) {
        const bool forwardClosed = router->ForwardSpeedClass(i) == 0;
        const bool reverseClosed = router->BackwardSpeedClass(i) == 0;
        switch (router->DirectionCode(i)) {
            case kAlongOnly:
                if (forwardClosed) entries.push_back(JamEntry(i, 0, kForwardOnly));
                break;
            case kAgainstOnly:
                if (reverseClosed) entries.push_back(JamEntry(i, 0, kReverseOnly));
                break;
            case kBothWays:
                if (forwardClosed || reverseClosed) {
                    entries.push_back(JamEntry(i, 0,
                                               forwardClosed && reverseClosed ? 0
                                               : forwardClosed                ? kForwardOnly
                                                                              : kReverseOnly));
                }
                break;
            default:
                break;
        }
    }
    entries.insert(entries.end(), context.trafficJams.begin(), context.trafficJams.end());
    const RoadViewBox box = RoadViewBoxOf(*transform, left, top, right, bottom);
    const ViewRect clipRect = context.GetViewRectWithMargin();
    const ClipRect clip = ToClipRect(clipRect);
    const bool frame3D = context.perspectiveFrame != 0;
    const f64 divisor = context.GetNightPalette() ? 2.0 : 0.0;
    const f64 width = 2 * context.GetPixelsPerPoint();
    const JamForm form =
        JamFormFor(mode, RoutingReferenceScale(context, chart), context.GetScale(), frame3D, width);
    const bool bands = form.bands;
    const f64 side = form.bandOffset;
    for (std::size_t k = entries.size(); k-- > 0;) {
        const u32 entry = entries[k];
        const u32 road = (entry >> 8) & kRoadMask;
        if (road >= lineCount) continue;
        const ChartLine line = chart.GetLine(road);
        if (!box.Meets(line)) continue;
        const i32 value = static_cast<i32>(entry & 0xff);
        const u32 direction = entry & (kForwardOnly | kReverseOnly);
        const u32 n = std::min(GetLinePointCount(line), LargestLine());
        points.clear();
        for (u32 i = 0; i < n; ++i) {
            const IntPoint p = GetLinePoint(line, i);
            DoublePoint q;
            if (!transform->transform->Forward(p.x, p.y, q)) continue;
            // Signs walk the road's length: repeated points add nothing to it.
            if (!bands && !points.empty() && points.back() == q) continue;
            points.push_back(q);
        }
        if (!bands) {
            if (points.size() < 2) continue;
            SignPieceParams params{dc,
                                   {clipRect.left, clipRect.top},
                                   {clipRect.right, clipRect.bottom},
                                   context.IsPerspective(),
                                   value,
                                   direction == 0              ? 0
                                   : direction == kForwardOnly ? 1
                                                               : -1,
                                   divisor};
            ClipPolyline(points, clip,
                         [&](std::span<const DoublePoint> piece) { DrawSignPiece(piece, params); });
            continue;
        }
        if (value == 0 && form.far) continue;
        RgbValue rgb = value == 0 ? RgbValue{208, 64, 64} : SpeedValueColour(value);
        const ColourRef colour =
            DimColour(context, context.MakeColour(rgb.red, rgb.green, rgb.blue), divisor);
        const auto band = [&](f64 distance) {
            CanvasSetColour(canvas, colour);
            CanvasSetPenWidthF(canvas, width);
            offset.resize(2 * std::max<std::size_t>(points.size(), 1));
            const u32 m = OffsetPolyline(points, distance, offset);
            ClipPolyline(std::span(offset).first(m), clip, [&](std::span<const DoublePoint> piece) {
                if (frame3D) {
                    DrawProjectedPolyline(context, dc, piece);
                } else {
                    DrawClippedSegments(canvas, piece);
                }
            });
        };
        if (direction == 0) {
            band(side);
            band(-side);
        } else {
            band(direction == kForwardOnly ? side : -side);
        }
    }
}

}  // namespace mv
