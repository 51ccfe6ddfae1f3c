#pragma once

#include "platform/int_types.h"

namespace mv {

// How the traffic jams of one frame are drawn.
struct JamForm {
    // Zoomed out beyond five times the map's reference scale: closures leave the bands.
    bool far = false;
    // Bands beside the roads; signs otherwise.
    bool bands = false;
    // The bands' distance from their road, in pixels.
    f64 bandOffset = 0.0;
};

// The form for the jams display mode (1 bands at every scale, any other signs until the view is
// far in a plan frame), the map's reference scale, the view's scale denominator, whether the
// frame is a perspective one and the bands' width in pixels.
JamForm JamFormFor(u32 mode, f64 referenceScale, f64 viewScale, bool perspectiveFrame,
                   f64 bandWidth);

}  // namespace mv
