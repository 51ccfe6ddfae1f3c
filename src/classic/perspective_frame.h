#pragma once

#include "classic/perspective_transform.h"
#include "core/map/context.h"

namespace mv::classic {

// How many pixels past the window's edges the display lists reach: 25, less when tilted and the
// farthest depth is nearer, so that no work goes into ground beyond the horizon.
i32 GetViewMargin(const PerspectiveTransform& transform, f64 perspectiveValue);

// Readies `transform` for one frame of the window rectangle `rect` (right and bottom
// exclusive), with a twentieth of the height cut off the top, and gives the part of the flat
// map that then covers the window: the map is drawn there. Without a tilt that is `rect`.
ViewRect BeginPerspectiveFrame(PerspectiveTransform& transform, const ViewRect& rect,
                               f64 perspectiveValue);

}  // namespace mv::classic
