#pragma once

#include "classic/perspective_transform.h"
#include "core/map/context.h"

namespace mv::classic {

// The pixel margin display lists are built with: 25, or in the perspective view the
// transform's depth limit when that is smaller, so that little is built beyond the horizon.
i32 GetViewMargin(const PerspectiveTransform& transform, f64 perspectiveValue);

// Starts a perspective frame of the window rectangle `rect` (right and bottom exclusive): sets
// the transform up, cuts a twentieth of the height off the top as the horizon shift and
// returns the flat rectangle whose projection fills the window, the one the map is drawn in.
// The plan's frame is the rectangle itself.
ViewRect BeginPerspectiveFrame(PerspectiveTransform& transform, const ViewRect& rect,
                               f64 perspectiveValue);

}  // namespace mv::classic
