#pragma once

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// Metres between two positions (radians) as the position processing measures them: on the plane
// of `latitude`, with the cosine of its whole degree.
f64 FixDistanceMetres(GeoPoint from, GeoPoint to, f64 latitude);

}  // namespace mv
