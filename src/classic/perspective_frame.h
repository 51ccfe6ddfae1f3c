#pragma once

#include "classic/perspective_transform.h"
#include "core/map/context.h"

namespace mv::classic {

// How many pixels past the window's edges the map's features are still gathered for drawing: 25,
// or the tilted view's depth limit when that is nearer, so that nothing is gathered for ground
// beyond the horizon.
i32 GetViewMargin(const PerspectiveTransform& transform, f64 perspectiveValue);

// Readies `transform` for one frame of the window rectangle `rect` (right and bottom
// exclusive), cutting a twentieth of the height off the top where the far ground crowds into a
// sliver, and gives the rectangle of the flat map that then covers the window, which is where
// the map is drawn. Without a tilt that is `rect`.
ViewRect BeginPerspectiveFrame(PerspectiveTransform& transform, const ViewRect& rect,
                               f64 perspectiveValue);

}  // namespace mv::classic
