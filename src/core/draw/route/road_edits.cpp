// The road edits of the routing cell over the map: arrows along one-way roads, a glyph at every
// restricted turn and speed signs, in the plan view.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/draw/context/draw_context.h"
#include "core/draw/labels/text_along_line.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/map/geometry/transform.h"
#include "core/route/road_edit_rules.h"
#include "core/route/router.h"
#include "core/window/road_overlay.h"

namespace mv {
namespace {

// The first point of a line in travel order (negative: travelled against its points).
IntPoint EntryPoint(const jChart& chart, i32 line) {
    const ChartLine record = chart.GetLine(static_cast<u32>(std::abs(line)));
    return GetLinePoint(record, line >= 0 ? 0 : GetLinePointCount(record) - 1);
}

}  // namespace

void jDrawContext::DrawRoadEditLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    if (roadEditBits == 0) return;
    jCtxChart* chart = GetLoadedRoutingChart();
    auto* presentation =
        chart != nullptr ? dynamic_cast<jPresInform*>(chart->presentation.get()) : nullptr;
    if (presentation == nullptr || GetScale() > 4 * RoutingReferenceScale(*this, *chart)) return;
    presentation->DrawRoadEdits(dc, left, top, right, bottom, roadEditBits);
}

void jPresInform::DrawRoadEdits(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom,
                                u32 bits) {
    jDrawContext& context = GetContext();
    jCtxChart& chart = Chart();
    jRouter* router = context.GetChartRouter(chart);
    const ChartTransform* transform = chart.Transform();
    if (LargestLine() == 0 || router == nullptr || !router->HasGraph() || transform == nullptr ||
        transform->transform == nullptr || context.IsPerspective()) {
        return;
    }
    if (context.displayMode == 2 && router->RouteStepCount() != 0) return;
    const u32 lineCount = std::min(router->LineCount(), chart.LineCount());
    const RoadViewBox box = RoadViewBoxOf(*transform, left, top, right, bottom);
    const auto inView = [&](u32 line) {
        return line < lineCount && box.Meets(chart.GetLine(line));
    };
    const f64 pt = context.GetPixelsPerPoint();
    const bool night = context.GetNightPalette();
    EngineVector<IntPoint> road{MV_ALLOC_TAG};
    EngineVector<DoublePoint> pixels{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(road, LargestLine()) || !ReserveOrRefuse(pixels, LargestLine())) return;
    // The line's points in view pixels, rounded, in their stored order.
    const auto mapLine = [&](u32 line) {
        const ChartLine record = chart.GetLine(line);
        const u32 n = std::min(GetLinePointCount(record), LargestLine());
        road.clear();
        for (u32 i = 0; i < n; ++i) {
            const IntPoint p = GetLinePoint(record, i);
            DoublePoint q;
            if (transform->transform->Forward(p.x, p.y, q)) {
                road.push_back({RoundToInt(q.x), RoundToInt(q.y)});
            }
        }
    };

    if ((bits & 1) != 0) {
        context.SetDCTextColour(
            dc, night ? context.MakeColour(0, 160, 0) : context.MakeColour(0, 255, 0));
        const char16_t glyph[] = {u't'};
        f64 advance[] = {10 * pt};
        TextAlongLineParams params;
        params.dc = dc;
        params.fontName = u"S52-C";
        params.glyphs = glyph;
        params.advances = advance;
        params.size = 15 * pt;
        params.repeat = true;
        for (u32 i = lineCount; i-- > 1;) {
            const OneWayArrows arrows = OneWayArrowsFor(router->DirectionCode(i));
            if (arrows == OneWayArrows::kNone || !inView(i)) continue;
            mapLine(i);
            if (arrows == OneWayArrows::kAgainstPoints) std::reverse(road.begin(), road.end());
            advance[0] = 10 * pt;
            context.DrawTextAlongLine(params, road);
        }
    }

    if ((bits & 2) != 0) {
        const EngineVector<TurnPair> pairs =
            CollectTurnPairs(std::as_const(*router), lineCount, inView);
        if (!pairs.empty()) {
            const f64 reference = RoutingReferenceScale(context, chart);
            const f64 scale = context.GetScale();
            const f64 back = scale < reference ? reference / scale : 0.0;
            TurnPair previous;
            for (const TurnPair& pair : pairs) {
                if (std::memcmp(&pair, &previous, sizeof(TurnPair)) == 0) continue;
                previous = pair;
                IntPoint before, joint, after;
                // Lines that do not meet make no turn.
                if (GetLineJoint(chart, pair.from, pair.to, before, joint, after) == 0 ||
                    EntryPoint(chart, pair.to) != joint) {
                    continue;
                }
                const f64 turn = TurnAngleInt(before, joint, after);
                DoublePoint from, at;
                if (!transform->transform->Forward(before.x, before.y, from) ||
                    !transform->transform->Forward(joint.x, joint.y, at)) {
                    continue;
                }
                i32 heading = 0;
                if (from != at) {
                    heading =
                        RoundToInt(FastAtan2(at.y - from.y, from.x - at.x) * kDegreesPerRadian) %
                        360;
                    if (heading < 0) heading += 360;
                }
                DoublePoint place = at;
                // Zoomed in, the glyph moves back along the arriving road, off the junction.
                if (back != 0.0 && std::abs(turn) > kStraightOnRadians) {
                    place = {at.x + CosDeg(heading) * back * pt,
                             at.y - SinDeg(heading) * back * pt};
                }
                context.DrawLayeredGlyph(dc, RoundToInt(place.x), RoundToInt(place.y), 14 * pt,
                                         heading, TurnGlyphs(turn));
            }
        }
    }

    if ((bits & 4) != 0) {
        EngineVector<i8> forward{MV_ALLOC_TAG}, backward{MV_ALLOC_TAG};
        if (!CollectLineSpeedClasses(std::as_const(*router), lineCount, forward, backward)) return;
        const f64 divisor = night ? 2.0 : 0.0;
        for (u32 i = lineCount; i-- > 1;) {
            if ((forward[i] < 0 && backward[i] < 0) || !inView(i)) continue;
            mapLine(i);
            pixels.clear();
            for (const IntPoint& p : road)
                pixels.push_back({static_cast<f64>(p.x), static_cast<f64>(p.y)});
            for (const SpeedSign& sign : RoadSpeedSigns(
                     forward[i], backward[i], router->DirectionCode(i), i == context.splitRoad)) {
                if (sign.value >= 0) {
                    DrawSegmentSign(dc, pixels, sign.value, sign.direction, divisor, -50);
                }
            }
        }
    }
}

}  // namespace mv
