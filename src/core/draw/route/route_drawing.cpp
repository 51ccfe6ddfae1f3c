// The routing cell's drawing: the planned route instead of the cell's own objects, and in the
// moving scheme the side roads at its junctions with their names.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/line_drawing.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/map/geometry/transform.h"
#include "core/map/support/alloc.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv {
namespace {

// The most points of a side road drawn from its junction.
constexpr std::size_t kSideRoadPoints = 32;
constexpr std::size_t kSideStreetRecords = 128;

// A street text of the context, up to its terminating 0.
std::u16string_view StreetText(std::span<const char16_t> text) {
    const std::u16string_view all(text.data(), text.size());
    return all.substr(0, all.find(u'\0'));
}

// The name as far as " (", where a bracketed addition begins.
std::u16string_view BeforeBracket(std::u16string_view name) {
    return name.substr(0, name.find(u" ("));
}

// The point `distance` cell units along the side road from its junction; its last point when the
// road is shorter.
DoublePoint AnchorAlong(std::span<const IntPoint> road, f64 distance) {
    f64 rest = distance;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const f64 dx = static_cast<f64>(road[i].x) - road[i - 1].x;
        const f64 dy = static_cast<f64>(road[i].y) - road[i - 1].y;
        // Whole units, as an integer root measures them, without overflow in the square.
        const f64 length = std::floor(std::sqrt(dx * dx + dy * dy));
        if (rest < length) {
            return {road[i - 1].x + dx * rest / length, road[i - 1].y + dy * rest / length};
        }
        rest -= length;
    }
    return {static_cast<f64>(road.back().x), static_cast<f64>(road.back().y)};
}

}  // namespace

bool RouteFlagInReach(IntPoint flag, const ViewRect& rect) {
    return i64{flag.x} > i64{rect.left} - 50 && i64{flag.y} > i64{rect.top} - 50 &&
           i64{flag.x} < i64{rect.right} + 50 && i64{flag.y} < i64{rect.bottom} + 50;
}

bool jPresInform::DrawRoute(platform::HDC dc) {
    jCtxChart& chart = Chart();
    if ((chart.flags & jCtxChart::kFlagRoutable) == 0) return false;
    jDrawContext& context = GetContext();
    jRouter* router = context.GetChartRouter(chart);
    if (router == nullptr) return false;
    if (router->RouteStepCount() < 2) return true;
    drawRect_ = context.GetViewRectWithMargin();
    const ChartTransform* transform = chart.Transform();
    IntPoint finish, start;
    bool mapped = false;
    i32 count = 0;
    UseRoutePolyline(count, [&](std::span<const IntPoint> points) {
        if (points.empty() || transform == nullptr || transform->transform == nullptr ||
            !ReserveOrRefuse(routePixels_, points.size())) {
            return true;
        }
        routePixels_.resize(points.size());
        // A point beyond the pixel range drops the route for this frame.
        mapped = transform->transform->ForwardPoints(points, routePixels_);
        finish = points.front();
        start = points.back();
        return true;
    });
    if (!mapped) return true;
    // The list keeps its size for the next frame, which mostly maps as many points.
    const std::span<const DoublePoint> route(routePixels_.begin(),
                                             std::unique(routePixels_.begin(), routePixels_.end()));
    if (context.displayMode == 2) {
        DrawRouteStreetNames(dc, route);
    } else {
        context.DrawRouteLine(dc, route);
    }
    // Each flag with its connector to the route's end; both connectors run against the
    // direction of travel, the start's from the route, the finish's from its flag.
    const auto flag = [&](bool (jDrawContext::*end)(GeoPoint*) const, IntPoint routeEnd,
                          bool fromFlag, void (jDrawContext::*draw)(HDC, i32, i32)) {
        GeoPoint at;
        IntPoint flagPixel;
        DoublePoint endPixel;
        if (!(context.*end)(&at) || !context.GeoToScreen(at.latitude, at.longitude, flagPixel) ||
            !transform->transform->Forward(routeEnd.x, routeEnd.y, endPixel)) {
            return;
        }
        if (context.IsPerspective() &&
            (!GetPerspectiveTransform().Project(endPixel.x, endPixel.y, endPixel.x, endPixel.y) ||
             !PerspectiveProjectInt(flagPixel.x, flagPixel.y, flagPixel.x, flagPixel.y))) {
            return;
        }
        const IntPoint endPoint{RoundToInt(endPixel.x), RoundToInt(endPixel.y)};
        if (!RouteFlagInReach(flagPixel, drawRect_)) return;
        if (fromFlag) {
            context.DrawRouteArrow(dc, flagPixel, endPoint);
        } else {
            context.DrawRouteArrow(dc, endPoint, flagPixel);
        }
        (context.*draw)(dc, flagPixel.x, flagPixel.y);
    };
    flag(&jDrawContext::GetRouteStart, start, false, &jDrawContext::DrawRouteStartFlag);
    flag(&jDrawContext::GetRouteFinish, finish, true, &jDrawContext::DrawRouteFinishFlag);
    return true;
}

void jPresInform::DrawRouteStreetNames(platform::HDC dc, std::span<const DoublePoint> points) {
    if (GetContext().GetChartRouter(Chart()) == nullptr) return;
    EngineVector<RouteStreetLabel> records{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(records, kSideStreetRecords)) return;
    records.resize(kSideStreetRecords);
    const i32 count = CollectSideStreets(dc, records);
    GetContext().DrawRouteLine(dc, points);
    DrawRouteStreetLabels(dc, std::span(records).first(static_cast<std::size_t>(count)));
}

i32 jPresInform::CollectSideStreets(platform::HDC dc, std::span<RouteStreetLabel> records) {
    jDrawContext& context = GetContext();
    jCtxChart& chart = Chart();
    jRouter* router = context.GetChartRouter(chart);
    const ChartTransform* transform = chart.Transform();
    if (router == nullptr || transform == nullptr || transform->transform == nullptr) return 0;
    if (!Lock(true)) return 0;
    struct Unlock {
        jPresInform& self;
        ~Unlock() { self.Lock(false); }
    } unlock{*this};
    const bool perspective = context.IsPerspective();
    const f64 pt = context.GetPixelsPerPoint();
    const ViewRect view = context.GetViewRect();
    const i32 topLimit = perspective ? view.top + (view.bottom - view.top) / 6 : view.top;
    RasterCanvas* canvas = context.GetSurface(dc);
    if (canvas == nullptr) return 0;
    CanvasSetColour(canvas, context.GetNightPalette() ? context.MakeColour(64, 64, 64)
                                                      : context.MakeColour(128, 128, 128));
    CanvasSetPenWidthF(canvas, 4 * pt);
    const f64 metresPerUnit = router->MetresPerUnit();
    if (!(metresPerUnit > 0.0)) return 0;
    const f64 anchorDistance = 50.0 / metresPerUnit;
    const ClipRect clip = ToClipRect(drawRect_);
    const std::u16string_view current = StreetText(context.currentStreet);
    const std::u16string_view next = StreetText(context.nextStreet);
    const std::span<const RouteStep> steps = RouteView(*router).Steps();
    const u32 edgeLimit = router->EdgeCount() + kSpareEdges;
    std::array<IntPoint, kSideRoadPoints> road{};
    std::array<DoublePoint, kSideRoadPoints> mapped{};
    i32 count = 0;
    for (std::size_t i = steps.size(); i-- > 1;) {
        // Only an edge that enters the step's line makes a junction: the steps of a route along
        // one line carry edge 0, which belongs to some other road.
        const u32 arriving = steps[i].edge;
        if (arriving >= edgeLimit) continue;
        const ConstRoadEdge into = std::as_const(*router).Edge(arriving);
        if (static_cast<i32>(into.Line()) != std::abs(steps[i].line) ||
            into.Target() >= router->NodeCount()) {
            continue;
        }
        const ConstRoadNode node = std::as_const(*router).Node(into.Target());
        const u32 first = node.FirstEdge();
        if (first >= edgeLimit || node.EdgeCount() > edgeLimit - first) continue;
        for (u32 k = node.EdgeCount(); k-- > 0;) {
            const ConstRoadEdge edge = std::as_const(*router).Edge(first + k);
            if (edge.RouteMark()) continue;
            const u32 lineNumber = edge.Line();
            if (lineNumber >= chart.LineCount()) continue;
            // The route goes on along it.
            if (edge.RouteStepLine() == steps[i - 1].line) continue;
            const ChartLine line = chart.GetLine(lineNumber);
            const u32 total = GetLinePointCount(line);
            const std::size_t n = std::min<std::size_t>(total, kSideRoadPoints);
            if (n < 2) continue;
            for (std::size_t p = 0; p < n; ++p) {
                road[p] = GetLinePoint(
                    line, edge.Reversed() ? static_cast<u32>(total - 1 - p) : static_cast<u32>(p));
            }
            const std::span<const IntPoint> side(road.data(), n);
            const DoublePoint along = AnchorAlong(side, anchorDistance);
            DoublePoint anchorPixel;
            if (!transform->transform->Forward(along.x, along.y, anchorPixel)) continue;
            IntPoint anchor{RoundToInt(anchorPixel.x), RoundToInt(anchorPixel.y)};
            std::size_t m = 0;
            for (const IntPoint& p : side) {
                DoublePoint q;
                if (!transform->transform->Forward(p.x, p.y, q)) continue;
                mapped[m++] = {static_cast<f64>(RoundToInt(q.x)),
                               static_cast<f64>(RoundToInt(q.y))};
            }
            const std::span<const DoublePoint> pixels(mapped.data(), m);
            bool visible = true;
            if (!perspective) {
                ClipPolyline(pixels, clip, [canvas](std::span<const DoublePoint> piece) {
                    DrawClippedSegments(canvas, piece);
                });
            } else {
                ClipPolyline(pixels, clip, [&](std::span<const DoublePoint> piece) {
                    context.DrawWidePolyline3D(canvas, piece, 0.5 * pt);
                });
                visible = PerspectiveProjectInt(anchor.x, anchor.y, anchor.x, anchor.y);
            }
            visible = visible && anchor.x >= drawRect_.left && anchor.y >= topLimit &&
                      anchor.x <= drawRect_.right && anchor.y <= drawRect_.bottom;
            if (!visible || count >= static_cast<i32>(records.size())) continue;
            const u32 feature = router->FeatureOf(lineNumber);
            if (feature == 0 || feature >= chart.FeatureCount()) continue;
            const auto object = GetFeatureObject(chart.GetFeature(feature));
            const std::u16string_view name = object ? chart.ObjectName(*object) : u"";
            if (name.empty()) continue;
            const std::u16string_view shown = BeforeBracket(name);
            if (shown == current || shown == next) continue;
            records[static_cast<std::size_t>(count++)] = {name, {anchor, anchor, anchor, anchor}};
        }
    }
    return count;
}

}  // namespace mv
