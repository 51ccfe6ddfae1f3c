#pragma once

#include <string_view>

#include "core/map/geometry/geo.h"

namespace mv {

// Where a grid system starts and how its units run: `yu` units of northing span `yd` degrees
// of latitude, `xu` units of easting span `xd` degrees of longitude.
struct DscuParameters {
    f64 originLatitude = 0.0;  // radians
    f64 originLongitude = 0.0;
    f64 yu = 1.0;
    f64 yd = 1.0;
    f64 xu = 1.0;
    f64 xd = 1.0;
};

// The older edition's grid system: map units that grow in proportion to the differences of
// latitude and longitude from an origin, with a scale of its own on each axis. Unlike the
// other planes of the program its y (the northing) grows northwards.
class jGeoDSCU final : public jGeo {
public:
    // The scale is kept as it is; the name only names the system, no datum is chosen by it.
    jGeoDSCU(f64 scale, const DscuParameters& parameters, std::string_view name);

    // Whether the parameters make a system that maps both ways with finite numbers: a span of
    // 0, or one that is not finite, would divide by zero or poison every point.
    static bool MapsBothWays(const DscuParameters& parameters);

    bool Forward(f64 latitude, f64 longitude, DoublePoint& plane) const override;
    bool Inverse(f64 x, f64 y, GeoPoint& geo) const override;

    const DscuParameters& Parameters() const { return parameters_; }

private:
    struct Factors {
        f64 latitudePerNorthing;  // radians per unit
        f64 longitudePerEasting;
        f64 northingPerLatitude;  // units per radian
        f64 eastingPerLongitude;
    };
    static Factors ComputeFactors(const DscuParameters& parameters);

    Factors factors_;
    DscuParameters parameters_;
};

}  // namespace mv
