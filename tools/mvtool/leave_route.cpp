#include "leave_route.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/map/cells/chart.h"
#include "core/map/cells/chart_records.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv::tool {
namespace {

// The points of `line` (travel-signed: negative against its point order) in travel order.
std::vector<DoublePoint> TravelPoints(const jChart& chart, i32 line) {
    std::vector<DoublePoint> points;
    const u32 index = static_cast<u32>(std::abs(line));
    if (index >= chart.LineCount()) return points;
    const ChartLine record = chart.GetLine(index);
    for (u32 i = 0, count = GetLinePointCount(record); i < count; ++i)
        points.push_back(AsDouble(GetLinePoint(record, i)));
    if (line < 0) std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace

std::optional<std::vector<DoublePoint>> LeaveRoute(const jRouter& router, RouteType type,
                                                   std::span<const DoublePoint> route,
                                                   f64 fromUnits) {
    const jChart* chart = router.Chart();
    if (chart == nullptr || route.empty()) return std::nullopt;
    const std::span<const RouteStep> steps = RouteView(router).Steps();
    const u32 closing = type.ClosingBits() | RoadEdge::kRouteMark;
    std::size_t vertex = 0;  // of the route polyline at the last junction found
    f64 along = 0.0;         // units from the start to that vertex
    // Steps run from the finish (0) back to the start: step s arrives at the junction where
    // step s - 1 goes on.
    for (std::size_t s = steps.size(); s-- > 1;) {
        const RouteStep arriving = steps[s];
        // The two steps of a route along one line meet at no junction.
        if (arriving.edge == 0) break;
        IntPoint before, joint, after;
        if (GetLineJoint(*chart, -arriving.line, -steps[s - 1].line, before, joint, after) == 0)
            continue;
        std::size_t at = vertex;
        f64 atAlong = along;
        while (at < route.size() && route[at] != AsDouble(joint)) {
            if (at + 1 < route.size()) {
                atAlong += std::hypot(route[at + 1].x - route[at].x, route[at + 1].y - route[at].y);
            }
            ++at;
        }
        if (at == route.size()) continue;
        vertex = at;
        along = atAlong;
        if (along < fromUnits) continue;

        const ConstRoadNode junction = router.Node(router.Edge(arriving.edge).Target());
        std::optional<i32> branch;  // travel-signed line
        f64 straightest = 0.0;
        for (u32 i = 0; i < junction.EdgeCount(); ++i) {
            const ConstRoadEdge edge = router.Edge(junction.FirstEdge() + i);
            const i32 line = edge.RouteStepLine();
            const bool taken = line == steps[s - 1].line;
            const bool back = std::abs(line) == std::abs(arriving.line);
            const bool open = (edge.CostWord() & closing) == 0 && edge.SpeedClass() != 0;
            if (taken || back || !open) continue;
            IntPoint onRoute, corner, onBranch;
            if (GetLineJoint(*chart, -arriving.line, -line, onRoute, corner, onBranch) == 0)
                continue;
            const f64 turn = std::abs(TurnAngleInt(onRoute, corner, onBranch));
            if (!branch || turn < straightest) {
                branch = -line;
                straightest = turn;
            }
        }
        if (!branch) continue;
        std::vector<DoublePoint> path(route.begin(), route.begin() + static_cast<long>(at) + 1);
        const std::vector<DoublePoint> road = TravelPoints(*chart, *branch);
        for (const DoublePoint point : road) {
            if (point != path.back()) path.push_back(point);
        }
        return path;
    }
    return std::nullopt;
}

}  // namespace mv::tool
