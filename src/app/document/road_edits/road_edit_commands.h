#pragma once

#include <optional>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jContext;

// The point menu's edits of the routing chart's roads, each traced as it is made: "edit speed
// ROAD FORWARD BACKWARD 1|0", "edit oneway ROAD 1|0", "edit noturn FIRST SECOND 1|0" (1: the
// router took it).

// Speed command `id` (from "No way" on, 10 km/h a step) for `road`, tapped on its side
// `tapDirection` (1 or -1): both directions when they run alike and the road is not the split
// one, else the tapped direction alone. Whether it changed; none, untraced, when the road has
// no edges.
std::optional<bool> EditRoadSpeed(jContext& context, u32 road, u32 id, i32 tapDirection);

// The road's one-way code stepped to the next; whether it changed.
bool EditRoadOneWay(jContext& context, u32 road);

// The turn from `first` onto `second` forbidden or allowed again, at the end of `second` nearer
// the `tapped` point when the roads share both ends; "noturn dropped" when either is no line of
// the routing chart. Whether it changed.
bool EditNoTurn(jContext& context, u32 first, u32 second, const std::optional<GeoPoint>& tapped);

}  // namespace mv
