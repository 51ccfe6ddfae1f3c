#include "app/document/road_edits/road_edit_commands.h"

#include <string>

#include "app/document/road_edits/no_turn_end.h"
#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/road_edits.h"

namespace mv {
namespace {

// The line `n` of the chart, when it is one: 0 < n < line count.
std::optional<ChartLine> ChartLineOf(const jCtxChart& chart, u32 n) {
    if (n == 0 || n >= chart.LineCount()) return std::nullopt;
    return chart.GetLine(n);
}

// The second road, marked at its far end when the turn is made there.
u32 MarkedSecondRoad(const jCtxChart& chart, u32 first, u32 second, GeoPoint tapped) {
    const std::optional<ChartLine> a = ChartLineOf(chart, first);
    const std::optional<ChartLine> b = ChartLineOf(chart, second);
    if (!a || !b || chart.Geo() == nullptr) return second;
    const u32 na = GetLinePointCount(*a);
    const u32 nb = GetLinePointCount(*b);
    DoublePoint at;
    if (na == 0 || nb == 0 || !chart.Geo()->Forward(tapped.latitude, tapped.longitude, at)) {
        return second;
    }
    return second + NoTurnEndMark(GetLinePoint(*a, 0), GetLinePoint(*a, na - 1),
                                  GetLinePoint(*b, 0), GetLinePoint(*b, nb - 1), at);
}

const char* Outcome(bool ok) {
    return ok ? " 1" : " 0";
}

}  // namespace

std::optional<bool> EditRoadSpeed(jContext& context, u32 road, u32 id, i32 tapDirection) {
    i32 forward = -1;
    i32 backward = -1;
    if (road == 0 || GetRoadSpeedClasses(context, road, forward, backward) == 0)
        return std::nullopt;
    const i32 speed = static_cast<i32>(id - kCommandNoWay) * 10;
    if (road != context.splitRoad && forward == backward) {
        forward = speed;
        backward = speed;
    } else if (tapDirection == -1) {
        forward = -1;
        backward = speed;
    } else {
        forward = speed;
        backward = -1;
    }
    const bool ok = SetRoadSpeedClasses(context, road, forward, backward) != 0;
    Trace("edit speed " + std::to_string(road) + ' ' + std::to_string(forward) + ' ' +
          std::to_string(backward) + Outcome(ok));
    return ok;
}

bool EditRoadOneWay(jContext& context, u32 road) {
    const bool ok = SetRoadOneWay(context, road, 0) != 0;
    Trace("edit oneway " + std::to_string(road) + Outcome(ok));
    return ok;
}

bool EditNoTurn(jContext& context, u32 first, u32 second, const std::optional<GeoPoint>& tapped) {
    jCtxChart* chart = context.GetLoadedRoutingChart();
    if (chart == nullptr || !ChartLineOf(*chart, first) || !ChartLineOf(*chart, second)) {
        Trace("noturn dropped");
        return false;
    }
    if (tapped) second = MarkedSecondRoad(*chart, first, second, *tapped);
    const bool ok = ToggleNoTurn(context, first, second) > 0;
    Trace("edit noturn " + std::to_string(first) + ' ' + std::to_string(second) + Outcome(ok));
    return ok;
}

}  // namespace mv
