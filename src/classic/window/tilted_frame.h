#pragma once

#include "classic/window/tilted_transform.h"
#include "core/map/context/context.h"

namespace mv::classic {

// How far beyond the window's edges, in pixels, features are still collected for drawing: 25,
// or less in a tilted view whose horizon is nearer, as nothing past it can show.
i32 GetViewMargin(const PerspectiveTransform& transform, f64 perspectiveValue);

// Sets `transform` up for a frame filling `rect` (right and bottom exclusive), drops the top
// twentieth of the rows where the distant ground would be squeezed thin, and returns the area of
// the flat map that then fills the window: the area to draw. A flat view draws `rect` itself.
ViewRect BeginPerspectiveFrame(PerspectiveTransform& transform, const ViewRect& rect,
                               f64 perspectiveValue);

}  // namespace mv::classic
