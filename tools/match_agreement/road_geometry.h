#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapmaker/osm_model.h"
#include "match_agreement/local_plane.h"
#include "platform/int_types.h"

namespace mv::agreement {

// A line of the routing cell as the extract draws it: the positions of the nodes it runs through.
struct RoadGeometry {
    u32 line = 0;
    std::vector<Position> points;
};

// The routing cell's lines from the list beside the map ("LINE<TAB>WAYS<TAB>NODES" rows), with
// the node positions of the extract's `ways`. Nothing, and the reason in `error`, for a row that
// does not parse or names a node the extract lacks.
std::optional<std::vector<RoadGeometry>> ReadRoadGeometry(std::string_view list,
                                                          std::span<const mapmaker::OsmWay> ways,
                                                          std::string& error);

}  // namespace mv::agreement
