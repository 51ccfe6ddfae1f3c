#pragma once

#include <optional>
#include <vector>

#include "mapmaker/cell_plan.h"
#include "mapmaker/road_network.h"

namespace mv::mapmaker {

// The routing cell, flagged '@': every road as lines that meet only at their ends, for the road
// graph. It is one cell whatever its size, so a network too large for one cell throws MapError.
// Nothing when there are no roads.
std::optional<CellPlan> PlanRoutingCell(const std::vector<Road>& roads,
                                        const CellSettings& settings);

}  // namespace mv::mapmaker
