#pragma once

#include <vector>

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/chart_transform.h"
#include "core/map/geometry/points.h"

namespace mv::classic {

// The window pixels of a cell's line through the cell's transform into `pixels` (emptied
// first): each point rounded half away from zero, a point the transform cannot take left out,
// one equal to the last kept one dropped. False, with `pixels` empty, without memory for them.
bool LinePixels(const ChartTransform& transform, const ChartLine& line,
                std::vector<IntPoint>& pixels);

}  // namespace mv::classic
