#include "core/draw/navigation/fix_distance.h"

#include <cmath>

#include "core/map/geometry/angle_units.h"
#include "core/window/portrayal/table_trig.h"

namespace mv {

f64 FixDistanceMetres(GeoPoint from, GeoPoint to, f64 latitude) {
    const f64 dLatitude = to.latitude - from.latitude;
    const f64 dLongitude = (to.longitude - from.longitude) * TableCosRad(latitude);
    return std::sqrt(dLatitude * dLatitude + dLongitude * dLongitude) * kDegreesPerRadian *
           111120.0;
}

}  // namespace mv
