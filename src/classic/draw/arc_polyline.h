#pragma once

#include <vector>

#include "core/map/geometry/points.h"

namespace mv::classic {

// The points of an arc about `centre` (view pixels) of `radius` pixels, from the bearing
// `startTenths` to `endTenths` (tenths of a degree, counted counter-clockwise from up, turned
// with the view by `rotation`), drawn clockwise on the screen in steps of two degrees and rounded
// to whole pixels, repeated points left out. The bearings are brought wholly into one turn, so an
// arc is at most a full circle of 182 points, however far its bearings lie apart.
std::vector<IntPoint> ArcPolyline(DoublePoint centre, f64 radius, i32 startTenths, i32 endTenths,
                                  i32 rotation);

}  // namespace mv::classic
