#include "core/map/geometry/geo_dscu.h"

#include <cmath>

#include "core/map/geometry/angle_units.h"

namespace mv {

// A grid cell has no map millimetres of its own: its unit factor is 1, so that the metres of a
// unit read as those of a Mercator cell's millimetre at the cell's scale.
jGeoDSCU::jGeoDSCU(f64 scale, const DscuParameters& parameters, std::string_view name)
    : jGeo(kProjectionDscu, name, scale, 1.0),
      factors_(ComputeFactors(parameters)),
      parameters_(parameters) {}

jGeoDSCU::Factors jGeoDSCU::ComputeFactors(const DscuParameters& p) {
    return Factors{(p.yd / p.yu) * kRadiansPerDegree, (p.xd / p.xu) * kRadiansPerDegree,
                   (p.yu / p.yd) * kDegreesPerRadian, (p.xu / p.xd) * kDegreesPerRadian};
}

bool jGeoDSCU::MapsBothWays(const DscuParameters& parameters) {
    if (!std::isfinite(parameters.originLatitude) || !std::isfinite(parameters.originLongitude)) {
        return false;
    }
    // A factor that is 0 or not finite stands for a span of 0, a span that is not finite, or a
    // ratio of spans too far apart for the numbers.
    const Factors factors = ComputeFactors(parameters);
    for (const f64 factor : {factors.latitudePerNorthing, factors.longitudePerEasting,
                             factors.northingPerLatitude, factors.eastingPerLongitude}) {
        if (!std::isfinite(factor) || factor == 0.0) return false;
    }
    return true;
}

bool jGeoDSCU::Forward(f64 latitude, f64 longitude, DoublePoint& plane) const {
    plane.x = (longitude - parameters_.originLongitude) * factors_.eastingPerLongitude;
    plane.y = (latitude - parameters_.originLatitude) * factors_.northingPerLatitude;
    return FitsInt32Range(plane.x) && FitsInt32Range(plane.y);
}

bool jGeoDSCU::Inverse(f64 x, f64 y, GeoPoint& geo) const {
    geo.latitude = factors_.latitudePerNorthing * y + parameters_.originLatitude;
    geo.longitude = factors_.longitudePerEasting * x + parameters_.originLongitude;
    return true;
}

}  // namespace mv
