#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mapmaker/osm_model.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// Link types of a road, as the road graph reads them.
constexpr u8 kTwoWay = 1;
constexpr u8 kOneWay = 2;         // passable along the line's point order only
constexpr u8 kOneWayAgainst = 3;  // passable against it only

struct RoadProfile {
    u8 linkType = kTwoWay;
    u8 speed = 50;  // km/h, 1 .. 127
    friend bool operator==(const RoadProfile&, const RoadProfile&) = default;
};

// How a car may use a way; nothing for ways that are not roads for cars (paths, tracks, ...).
std::optional<RoadProfile> RoadProfileOf(const Tags& tags);

// A road of the routing cell: one way, cut at every node it shares with another road (or with
// itself), so that roads meet only at the ends of their pieces. Pieces follow the way's order.
struct Road {
    i64 wayId = 0;
    std::u16string name;
    RoadProfile profile;
    std::vector<std::vector<Position>> pieces;
};

// The roads among `ways` (sorted by id), in the same order.
std::vector<Road> BuildRoadNetwork(const std::vector<OsmWay>& ways);

}  // namespace mv::mapmaker
