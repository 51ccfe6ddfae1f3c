#pragma once

#include <string_view>

#include "core/map/geometry/geo.h"

namespace mv {

// The ellipsoid behind one of the known datums.
struct Ellipsoid {
    f64 semiMajorAxis;      // a, metres
    f64 inverseFlattening;  // 1/f
};

// The ellipsoid of a datum named by three letters ("W84", "W72", "PUK"); an unknown name takes
// WGS 84. Datums only select an ellipsoid: no shift is applied between them.
const Ellipsoid& DatumEllipsoid(std::string_view datumName);

// k: millimetres of map per radian of longitude at the standard parallel.
f64 MercatorFactor(f64 semiMajorAxis, f64 eccentricity, f64 standardParallel, f64 scale);
// The Mercator ordinate of a latitude, in millimetres of map (before the offset).
f64 MercatorForward(f64 latitude, f64 k, f64 eccentricity);
// The latitude of a Mercator ordinate, iterated until the residual falls below `tolerance`.
f64 MercatorInverse(f64 ordinate, f64 k, f64 eccentricity, f64 tolerance);

// The ellipsoidal Mercator projection on the ellipsoid of a datum, true to scale at the standard
// parallel.
class jGeoMercator final : public jGeo {
public:
    jGeoMercator(f64 standardParallel, f64 scale, f64 unitsPerMm, std::string_view datumName);

    bool Forward(f64 latitude, f64 longitude, DoublePoint& plane) const override;
    bool Inverse(f64 x, f64 y, GeoPoint& geo) const override;
    void Update() override;
    bool SetScale(f64 scale) override;
    bool SetParameters(f64 x, f64 y, f64 latitude, f64 longitude) override;

    f64 StandardParallel() const { return standardParallel_; }
    f64 OffsetX() const { return offsetX_; }
    f64 OffsetY() const { return offsetY_; }
    f64 Factor() const { return factor_; }
    f64 SemiMajorAxis() const { return semiMajorAxis_; }
    f64 Eccentricity() const { return eccentricity_; }

private:
    void ComputeFactor();
    // Derives X0 and Y0 from the reference point; true when either changed.
    bool ComputeOffsets();

    f64 standardParallel_;
    f64 offsetX_ = 0.0;
    f64 offsetY_ = 0.0;
    f64 factor_ = 0.0;
    f64 semiMajorAxis_ = 0.0;
    f64 eccentricity_ = 0.0;
};

}  // namespace mv
