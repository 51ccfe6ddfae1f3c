#pragma once

#include "core/map/context/context.h"
#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

// The arrow keys' position cursor, `offset` from the middle of `view`: a line across the view
// each way through it and a circle of `radius` about it, with `outline` also the view's outline
// moved by the offset. Drawn by inverting in a 2-pixel pen, so that drawing it again takes it
// away; the device context's pen, brush and raster operation are put back.
void DrawPositionCross(platform::HDC dc, const ViewRect& view, IntPoint offset, i32 radius,
                       bool outline);

}  // namespace mv
