#pragma once

#include <string>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The trace line of a held tap: "tapped LAT LON road R" (degrees "%.6f"), or "tapped none road
// R" when the point did not convert; R the road found under it, signed by the tap's side, 0
// none.
std::string TappedTraceLine(bool known, GeoPoint point, i32 road);

}  // namespace mv
