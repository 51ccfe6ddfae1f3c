#include "mapmaker/grid_system.h"

#include <cmath>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_mercator.h"

namespace mv::mapmaker {

DscuParameters GridSystemFor(const GeoBox& extent, f64 unitMetres) {
    const Ellipsoid& wgs84 = DatumEllipsoid("W84");
    const f64 a = wgs84.semiMajorAxis;
    const f64 f = 1.0 / wgs84.inverseFlattening;
    const f64 e2 = f * (2.0 - f);
    const f64 latitude = extent.Centre().lat * kRadiansPerDegree;
    const f64 w = 1.0 - e2 * std::sin(latitude) * std::sin(latitude);
    // The radii of curvature along the meridian and across it.
    const f64 meridian = a * (1.0 - e2) / (w * std::sqrt(w));
    const f64 prime = a / std::sqrt(w);
    const f64 unitsPerDegreeNorth = std::round(meridian * kRadiansPerDegree / unitMetres);
    const f64 unitsPerDegreeEast =
        std::round(prime * std::cos(latitude) * kRadiansPerDegree / unitMetres);
    return DscuParameters{extent.south * kRadiansPerDegree,
                          extent.west * kRadiansPerDegree,
                          unitsPerDegreeNorth,
                          1.0,
                          unitsPerDegreeEast,
                          1.0};
}

}  // namespace mv::mapmaker
