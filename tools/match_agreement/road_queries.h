#pragma once

#include <span>
#include <vector>

#include "match_agreement/road_geometry.h"

namespace mv::agreement {

// A fix to match: where, heading (degrees, 0 north, 90 east) and speed.
struct RoadQuery {
    Position at;
    f64 heading = 0.0;
    f64 speedKmh = 0.0;
};

// `count` fixes spread over the road lines in their order: each at a point of its line (a
// different fraction of its length each time), moved up to 40 m to either side of it, heading
// along the line, against it or across it in turn, at 0, 15, 30 or 45 km/h in turn.
std::vector<RoadQuery> QueriesAlongRoads(std::span<const RoadGeometry> roads, u32 count);

}  // namespace mv::agreement
