#pragma once

#include "mapmaker/geo_types.h"
#include "platform/int_types.h"

namespace mv::agreement {

using mapmaker::Position;

// A point in metres east (x) and north (y) of a plane's origin.
struct Metres {
    f64 x = 0.0;
    f64 y = 0.0;
};

// The plane tangent to the WGS 84 ellipsoid at a position, with the ellipsoid's radii of
// curvature there: true to a few millimetres over the hundred metres around its origin, and
// unrelated to the map's Mercator cell units.
class LocalPlane {
public:
    explicit LocalPlane(const Position& origin);
    Metres ToPlane(const Position& at) const;
    Position ToPosition(const Metres& at) const;

private:
    Position origin_;
    f64 metresPerDegreeNorth_ = 0.0;
    f64 metresPerDegreeEast_ = 0.0;
};

f64 Distance(const Metres& a, const Metres& b);

}  // namespace mv::agreement
