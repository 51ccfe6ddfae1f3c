#pragma once

#include <unordered_set>
#include <vector>

#include "mapmaker/osm_model.h"
#include "mapmaker/road_network.h"

namespace mv::mapmaker {

// A turn forbidden to cars: from one line of the network onto another at the via node. A line
// is reversed when it is travelled against its point order: the from-line when the via node is
// its first point, the to-line when the via node is its last.
struct TurnBan {
    std::size_t fromLine = 0;
    bool fromReversed = false;
    std::size_t toLine = 0;
    bool toReversed = false;
    friend bool operator==(const TurnBan&, const TurnBan&) = default;
};

// The via nodes of the restrictions, at which lines must not be joined.
std::unordered_set<i64> RestrictionViaNodes(const std::vector<OsmRestriction>& restrictions);

// The turns the restrictions forbid to cars on `lines`: a no_* restriction forbids its one
// turn, an only_* restriction every turn at the via node onto a line of another way than its
// to-way. The from- and to-lines are the lines of their ways at the via node that lead into it
// and out of it.
// Restrictions with a via way, with members that are not roads, or whose except names
// motorcar are left out.
std::vector<TurnBan> ResolveRestrictions(const std::vector<OsmRestriction>& restrictions,
                                         const std::vector<RoadLine>& lines);

}  // namespace mv::mapmaker
