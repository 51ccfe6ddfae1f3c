#pragma once

#include <vector>

#include "mapmaker/cell_plan.h"
#include "mapmaker/map_features.h"

namespace mv::mapmaker {

// The detailed cells: for every tile of the grid, one cell per group (areas, buildings, lines,
// places) shown from the largest scales up to the detail limit, buildings only up to theirs.
// Each group has its layer, and its drawing order puts the cells of lower groups under those
// of higher ones whatever tile they belong to. Lines are cut at tile borders; points belong to
// the tile they lie in, areas to the tile of their box's centre. The older edition's detailed
// cells are in its grid system.
std::vector<CellPlan> PlanDetailCells(const std::vector<MapFeature>& features,
                                      const CellSettings& settings);

// The overview of the whole map, shown above the detail limit: the features meant for it (large
// areas only), with thinned lines, in drawing order inside the one cell "overview"; above the
// country's limit the cell "country" holds them with lines thinned further and only the larger
// areas. Both are in the projection for either edition.
std::vector<CellPlan> PlanOverviewCells(const std::vector<MapFeature>& features,
                                        const CellSettings& settings);

}  // namespace mv::mapmaker
