#include "classic/gps/carry_on.h"

#include <cmath>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"

namespace mv::classic {

std::optional<GeoPoint> CarryOn(GeoPoint from, f64 metres, f64 course) {
    constexpr f64 kRadiansPerMetre = 1.5706706731410453e-7;
    const f64 cosLatitude = std::fabs(std::cos(from.latitude));
    if (cosLatitude < 1e-9) return std::nullopt;
    const f64 d = metres * kRadiansPerMetre;
    const i32 h = WholeDegrees(course);
    return GeoPoint{from.latitude + CosDeg(h) * d, from.longitude + SinDeg(h) / cosLatitude * d};
}

f64 Deceleration(f64 before, f64 now, i32 interval) {
    return before > now && interval > 0 ? (before - now) * 1000.0 / interval : 0.0;
}

}  // namespace mv::classic
