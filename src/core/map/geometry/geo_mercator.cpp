#include "core/map/geometry/geo_mercator.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

struct Datum {
    std::string_view name;
    Ellipsoid ellipsoid;
};

constexpr std::array<Datum, 3> kDatums{{
    {"PUK", {6378245.0, 298.3}},            // Krassovsky 1940
    {"W72", {6378135.0, 298.26}},           // WGS 72
    {"W84", {6378137.0, 298.25722356311}},  // WGS 84
}};

constexpr f64 kQuarterPi = std::numbers::pi / 4;
// The part of a plane unit by which Inverse may miss the latitude. The iteration stops short of
// the true latitude always on the same side, so what it leaves adds up over a user's moves, each
// of which takes points back from the screen: stopping within a tenth of a unit crept a view at
// 1:10,000 two pixels north over twenty moves and their opposites.
constexpr f64 kInverseResidualUnits = 1e-4;
// The standard parallel that Update never exceeds, so k stays far from zero.
constexpr f64 kMaxStandardParallel = 1.4311699866353502;  // 82 degrees

f64 FirstEccentricity(const Ellipsoid& ellipsoid) {
    const f64 a = ellipsoid.semiMajorAxis;
    const f64 b = a * (1.0 - 1.0 / ellipsoid.inverseFlattening);
    return std::sqrt((a * a - b * b) / (a * a));
}

}  // namespace

const Ellipsoid& DatumEllipsoid(std::string_view datumName) {
    for (const Datum& datum : kDatums) {
        if (datum.name == datumName) return datum.ellipsoid;
    }
    return kDatums.back().ellipsoid;
}

f64 MercatorFactor(f64 semiMajorAxis, f64 eccentricity, f64 standardParallel, f64 scale) {
    const f64 es = eccentricity * std::sin(standardParallel);
    return semiMajorAxis / scale * std::cos(standardParallel) / std::sqrt(1.0 - es * es) * 1000.0;
}

f64 MercatorForward(f64 latitude, f64 k, f64 eccentricity) {
    const f64 es = eccentricity * std::sin(latitude);
    return k * std::log(std::tan(kQuarterPi + latitude / 2) *
                        std::pow((1.0 - es) / (1.0 + es), eccentricity / 2));
}

f64 MercatorInverse(f64 ordinate, f64 k, f64 eccentricity, f64 tolerance) {
    const f64 n = std::fabs(ordinate);
    const f64 t = std::exp(n / k);
    const f64 spherical = 2.0 * (std::atan(t) - kQuarterPi);
    const f64 bound =
        2.0 * (std::atan(std::exp(n / (k * std::sqrt(1.0 - eccentricity)))) - kQuarterPi);
    f64 latitude = (spherical + bound) / 2;
    // Newton's steps with the sphere's derivative, starting between the spherical latitude and a
    // bound on the ellipsoidal one.
    f64 base = spherical;
    for (int pass = 0; pass < 30; ++pass) {
        const f64 s = std::sin(latitude);
        const f64 es = eccentricity * s;
        const f64 residual = std::tan(latitude / 2 + kQuarterPi) *
                                 std::pow((1.0 - es) / (1.0 + es), eccentricity / 2) -
                             t;
        if (std::fabs(residual) < tolerance) break;
        latitude = base - (1.0 - s) * residual;
        base = latitude;
    }
    return ordinate < 0 ? -latitude : latitude;
}

jGeoMercator::jGeoMercator(f64 standardParallel, f64 scale, f64 unitsPerMm,
                           std::string_view datumName)
    : jGeo(kProjectionMercator, datumName, scale, unitsPerMm), standardParallel_(standardParallel) {
    const Ellipsoid& ellipsoid = DatumEllipsoid(DatumName());
    semiMajorAxis_ = ellipsoid.semiMajorAxis;
    eccentricity_ = FirstEccentricity(ellipsoid);
    ComputeFactor();
}

void jGeoMercator::ComputeFactor() {
    factor_ = MercatorFactor(semiMajorAxis_, eccentricity_, standardParallel_, scale_);
}

bool jGeoMercator::ComputeOffsets() {
    const f64 x0 = factor_ * refGeo_.longitude - refPlane_.x / unitsPerMm_;
    const f64 y0 =
        refPlane_.y / unitsPerMm_ + MercatorForward(refGeo_.latitude, factor_, eccentricity_);
    const bool changed = x0 != offsetX_ || y0 != offsetY_;
    offsetX_ = x0;
    offsetY_ = y0;
    return changed;
}

bool jGeoMercator::Forward(f64 latitude, f64 longitude, DoublePoint& plane) const {
    plane.x = unitsPerMm_ * (factor_ * longitude - offsetX_);
    plane.y = unitsPerMm_ * (offsetY_ - MercatorForward(latitude, factor_, eccentricity_));
    RotatePoint(plane.x, plane.y, 360 - rotationDeg_);
    return FitsInt32Range(plane.x) && FitsInt32Range(plane.y);
}

bool jGeoMercator::Inverse(f64 x, f64 y, GeoPoint& geo) const {
    RotatePoint(x, y, rotationDeg_);
    const f64 tolerance = kInverseResidualUnits / (factor_ * unitsPerMm_);
    geo.latitude = MercatorInverse(offsetY_ - y / unitsPerMm_, factor_, eccentricity_, tolerance);
    // A system whose standard parallel is a pole has no longitude scale.
    geo.longitude = factor_ != 0.0 ? (x / unitsPerMm_ + offsetX_) / factor_ : 1.8444492273895866e19;
    return true;
}

void jGeoMercator::Update() {
    const f64 cx = RoundToInt((planeMin_.x + planeMax_.x) / 2);
    const f64 cy = RoundToInt((planeMin_.y + planeMax_.y) / 2);
    GeoPoint centre;
    Inverse(cx, cy, centre);
    SetParameters(cx, cy, centre.latitude, centre.longitude);
    standardParallel_ =
        std::fabs(centre.latitude) > kMaxStandardParallel ? kMaxStandardParallel : centre.latitude;
    ComputeFactor();
    SetParameters(cx, cy, centre.latitude, centre.longitude);
    GeoPoint origin;
    Inverse(0.0, 0.0, origin);
    SetParameters(0.0, 0.0, origin.latitude, origin.longitude);
}

bool jGeoMercator::SetScale(f64 scale) {
    if (!jGeo::SetScale(scale)) return false;
    ComputeFactor();
    return true;
}

bool jGeoMercator::SetParameters(f64 x, f64 y, f64 latitude, f64 longitude) {
    if (!AcceptsParameters(x, y, latitude, longitude)) return false;
    // Unchanged reference values still move the plane after a scale change, so the offsets
    // decide whether anything changed.
    jGeo::SetParameters(x, y, latitude, longitude);
    return ComputeOffsets();
}

}  // namespace mv
