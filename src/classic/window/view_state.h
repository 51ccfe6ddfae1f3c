#pragma once

#include "core/map/context/context.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// Where the older edition's view stands: the size of the screen it fills, the geographic point
// at its middle, its scale and how far it is turned.
struct ViewState {
    i32 width = 0;
    i32 height = 0;
    GeoPoint centre;     // radians
    f64 scale = 0.0;     // the denominator N of 1:N
    f64 rotation = 0.0;  // radians, clockwise
};

// Puts the context's view where the state says: sized, then the centre at the middle pixel at
// the state's scale, then turned about that pixel. The placing is no move of the user's: it
// leaves nothing to step back to.
void PlaceView(jContext& context, const ViewState& state);

}  // namespace mv::classic
