// The traffic jams on the routing cell's roads: from far off in the plan view coloured roads,
// else a sign at the middle of each visible piece of a jammed road.
#include <vector>

#include "classic/draw/pres_inform.h"
#include "classic/draw/road_signs.h"
#include "classic/draw/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"

namespace mv::classic {
namespace {

// Beyond this many times the map's reference scale the jams are drawn as coloured roads.
constexpr f64 kFarJamScales = 5.0;

// The value, the road and the ways of one jam entry.
struct JamEntry {
    i32 value = 0;
    u32 road = 0;
    bool bothWays = true;
    bool secondWay = false;
};

JamEntry ReadJamEntry(u32 entry) {
    return {static_cast<i32>(entry & 0xff), (entry >> 8) & 0x3ffff,
            (entry & (jWinContext::kJamFirstWay | jWinContext::kJamSecondWay)) == 0,
            (entry & jWinContext::kJamSecondWay) != 0};
}

}  // namespace

void jPresInform::DrawJams(platform::HDC dc, const ViewRect& view, f64 k, const RoadViewBox& box) {
    jWinContext* window = Window();
    const bool plan = window->perspective == 0.0;
    const f64 nightFactor = window->NightPalette() ? 2.0 : 0.0;
    const u32 roads = RoadCount();
    const auto jamRoad = [&](const JamEntry& jam) {
        return jam.road > 0 && jam.road < roads && box.Meets(Chart().GetLine(jam.road)) &&
               RoadPixels(jam.road);
    };
    if (plan && window->GetScale() > kFarJamScales * RoutingReferenceScale(*window, Chart())) {
        const platform::Pen oldPen = dc->SelectPen(platform::Pen{});
        for (const u32 entry : window->GetTrafficJams()) {
            const JamEntry jam = ReadJamEntry(entry);
            if (!jamRoad(jam)) continue;
            dc->SelectPen(
                platform::CreatePen(platform::PenStyle::kSolid, RoundToInt(3 * k),
                                    DimLightness(JamColour(jam.value).colour, nightFactor)));
            std::vector<platform::Point> points;
            for (const IntPoint p : workRoad_)
                points.push_back({p.x, p.y});
            platform::Polyline(dc, points);
        }
        dc->SelectPen(oldPen);
        return;
    }
    // The flat view's pieces, tilted and cut to the window in the perspective view.
    const auto widened = [](const ViewRect& rect) {
        return ViewRect{rect.left - 10, rect.top - 10, rect.right + 10, rect.bottom + 10};
    };
    const ViewRect clip = widened(view);
    const ViewRect screen = widened(window->GetViewRect());
    const PerspectiveTransform& perspective = window->Perspective();
    RoadSignPainter painter(dc, k, nightFactor);
    for (const u32 entry : window->GetTrafficJams()) {
        const JamEntry jam = ReadJamEntry(entry);
        if (!jamRoad(jam)) continue;
        const JamLook look = JamColour(jam.value);
        const auto sign = [&](std::span<const IntPoint> piece) {
            if (jam.bothWays) {
                painter.TwoWaySign(piece, jam.value);
                return;
            }
            dc->SetTextColour(DimLightness(look.colour, nightFactor));
            painter.SegmentSign(piece, look.text, jam.secondWay ? 1 : -1);
        };
        clipper_.Clip(workRoad_, clip, [&](std::span<const IntPoint> piece) {
            if (perspective.IsTilted()) {
                projectedClipper_.ProjectAndClipPiece(piece, perspective, screen, sign);
            } else {
                sign(piece);
            }
        });
    }
}

}  // namespace mv::classic
