#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "mapmaker/osm_model.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// Link types of a road, as the road graph reads them.
constexpr u8 kTwoWay = 1;
constexpr u8 kOneWay = 2;         // passable along the line's point order only
constexpr u8 kOneWayAgainst = 3;  // passable against it only

// Road kinds (attribute 1697), which the guidance announces differently.
constexpr u8 kKindNone = 0;
constexpr u8 kKindRoundabout = 1;
constexpr u8 kKindSidePassage = 2;
constexpr u8 kKindLink = 3;  // always announced when entered
constexpr u8 kKindUTurnLane = 4;

struct RoadProfile {
    u8 linkType = kTwoWay;
    u8 speed = 50;  // km/h, 1 .. 127
    u8 kind = kKindNone;
    friend bool operator==(const RoadProfile&, const RoadProfile&) = default;
};

// How a car may use a way; nothing for ways that are not roads for cars (paths, tracks without
// access for cars, private roads, areas, reversible lanes, ...). The kind is read from the tags
// alone: U-turn lanes are found by BuildRoadNetwork.
std::optional<RoadProfile> RoadProfileOf(const Tags& tags);

// The speed of a maxspeed value in km/h (numbers, "N mph", "walk", country zones such as
// "CH:urban"); nothing for "none" and what is not understood.
std::optional<u8> MaxspeedKmh(std::string_view value);

// The name a road shows: "name (ref)", the name, or the ref.
std::u16string RoadNameOf(const Tags& tags);

// A line of the routing cell: a piece of road between junctions, with the OSM nodes it runs
// through and the ways it was made of.
struct RoadLine {
    std::vector<i64> wayIds;
    std::u16string name;
    RoadProfile profile;
    std::vector<i64> nodes;
    std::vector<Position> points;
};

// The road network of `ways` (sorted by id): each road is cut at every node it shares with
// another road (or with itself); a closed line is cut in two; two lines that meet alone at a
// node that is not in `keepNodes`, with equal name and profile, become one.
std::vector<RoadLine> BuildRoadNetwork(const std::vector<OsmWay>& ways,
                                       const std::unordered_set<i64>& keepNodes = {});

}  // namespace mv::mapmaker
