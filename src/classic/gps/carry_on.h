#pragma once

#include <optional>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// A speed (m/s) a position may be carried on at: standing still or a broken reading gives none.
inline bool CarriesOn(f64 metresPerSecond) {
    return metresPerSecond > 0.5 && metresPerSecond < 70.0;
}

// Where `metres` on `course` (degrees, taken in whole degrees) lead from `from` over the arc of
// 20001600 m per pi radians; none within 1e-9 of a pole's cosine, where no eastward distance
// turns into longitude.
std::optional<GeoPoint> CarryOn(GeoPoint from, f64 metres, f64 course);

// The deceleration (m/s^2) from `before` to `now` m/s over `interval` ms: 0 when the vehicle did
// not slow down or the interval is 0 or less (two fixes at one tick tell nothing of it).
f64 Deceleration(f64 before, f64 now, i32 interval);

}  // namespace mv::classic
