#include "match_agreement/local_plane.h"

#include <cmath>

#include "core/map/geometry/angle_units.h"

namespace mv::agreement {
namespace {

constexpr f64 kSemiMajorAxis = 6378137.0;
constexpr f64 kFlattening = 1 / 298.257223563;
constexpr f64 kEccentricitySquared = kFlattening * (2 - kFlattening);

}  // namespace

LocalPlane::LocalPlane(const Position& origin) : origin_(origin) {
    const f64 sine = std::sin(origin.lat * kRadiansPerDegree);
    const f64 w = 1 - kEccentricitySquared * sine * sine;
    const f64 meridian = kSemiMajorAxis * (1 - kEccentricitySquared) / (w * std::sqrt(w));
    const f64 primeVertical = kSemiMajorAxis / std::sqrt(w);
    metresPerDegreeNorth_ = meridian * kRadiansPerDegree;
    metresPerDegreeEast_ =
        primeVertical * std::cos(origin.lat * kRadiansPerDegree) * kRadiansPerDegree;
}

Metres LocalPlane::ToPlane(const Position& at) const {
    return {(at.lon - origin_.lon) * metresPerDegreeEast_,
            (at.lat - origin_.lat) * metresPerDegreeNorth_};
}

Position LocalPlane::ToPosition(const Metres& at) const {
    return {origin_.lat + at.y / metresPerDegreeNorth_, origin_.lon + at.x / metresPerDegreeEast_};
}

f64 Distance(const Metres& a, const Metres& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace mv::agreement
