#pragma once

#include "core/map/cells/chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv {

// One road that leaves a junction of the route: its line signed by the way it is left, the
// edge that leaves by it, and the turn onto it in whole degrees (right positive, 0 when a line
// has fewer than two points).
struct JunctionRoad {
    i32 line = 0;
    ConstRoadEdge edge;
    i16 angle = 0;
};

// Calls `visit(const JunctionRoad&)` for every road that leaves the junction that step `step`
// of the route arrives at (the node its edge leads to), the node's last edge first; nothing for
// the start step or a step without an edge. The next step is among the roads.
template <typename Visit>
void ForEachJunctionRoad(const jRouter& router, i32 step, Visit visit) {
    const RouteStep arriving = RouteView(router).Steps()[static_cast<std::size_t>(step)];
    if (arriving.edge == 0 || router.Chart() == nullptr) return;
    const ConstRoadNode junction = router.Node(router.Edge(arriving.edge).Target());
    for (u32 i = junction.EdgeCount(); i-- > 0;) {
        JunctionRoad road{0, router.Edge(junction.FirstEdge() + i), 0};
        road.line = road.edge.RouteStepLine();
        IntPoint before, joint, after;
        if (GetLineJoint(*router.Chart(), -arriving.line, -road.line, before, joint, after) != 0) {
            road.angle = static_cast<i16>(
                RoundToInt(TurnAngleInt(before, joint, after) * kDegreesPerRadian));
        }
        visit(static_cast<const JunctionRoad&>(road));
    }
}

}  // namespace mv
