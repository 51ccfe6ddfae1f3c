#pragma once

#include "core/map/geometry/points.h"

namespace mv::classic {

class jGPSContext;

// Where Find centres a search within a radius (radians): the vehicle while the receiver gives a
// position; else, in a tilted view, the ground at the middle of the view's lower edge; else the
// middle of the view.
GeoPoint FindRadiusCentre(jGPSContext& context);

}  // namespace mv::classic
