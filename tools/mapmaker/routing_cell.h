#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mapmaker/cell_plan.h"
#include "mapmaker/road_network.h"
#include "mapmaker/road_restrictions.h"
#include "mapmaker/search_content.h"

namespace mv::mapmaker {

// For each road line, the number of its line in the routing cell; nothing for a line that shrank
// to one point there.
using RoadLineNumbers = std::vector<std::optional<u32>>;

// The routing cell, flagged "*@" and drawn after every other cell: one line object per road line
// with its name (102), link type (1698), speed (1699) and kind (1697), and one restriction
// object (1698 = 4) per forbidden turn, whose feature is an area of the two line references. It
// is one cell whatever its size, so a network too large for one cell throws MapError. Nothing
// when there are no roads.
// The search's objects follow the roads, so that the roads keep their feature numbers: a line
// object per street over the road's own lines and a point per point of interest, each with its
// name (102), 133 = 0 and its type (148, "#" for streets), and neither a style nor a link type,
// so that nothing draws them and the road graph passes them by. `streetKeys` receives the lowest
// feature number of every street name, and `lineNumbers` the cell line of every road line.
std::optional<CellPlan> PlanRoutingCell(const std::vector<RoadLine>& lines,
                                        const std::vector<TurnBan>& bans,
                                        const CellSettings& settings,
                                        const SearchContent& search = {},
                                        StreetKeys* streetKeys = nullptr,
                                        RoadLineNumbers* lineNumbers = nullptr);

// Where each line of the routing cell comes from, one row per cell line in their order:
// "LINE<TAB>WAY,WAY...<TAB>NODE,NODE,...", the ways it was made of and the nodes it runs through,
// by their OpenStreetMap ids.
std::string RoadLinesList(const std::vector<RoadLine>& lines, const RoadLineNumbers& numbers);

}  // namespace mv::mapmaker
