#pragma once

#include <span>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"

namespace mv {

// A point of a polyline and where it shows on the screen.
struct ShownPoint {
    DoublePoint point;
    DoublePoint shown;
};

// The points a band along the polyline needs, by where they show: each kept point lies a pixel
// or more from the one kept before it, and the points left out between two kept ones lie within
// a quarter pixel of the straight line joining them. The first and last points are kept. Each
// point left out would cost the band's outline a corner that changes nothing it shows. False
// when the kept points cannot be stored. `points` serves as room to work in and is left changed.
bool ThinBandPoints(std::span<ShownPoint> points, EngineVector<DoublePoint>& kept);

}  // namespace mv
