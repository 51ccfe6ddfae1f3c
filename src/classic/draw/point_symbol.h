#pragma once

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// The text (a symbol when its face is a symbol font) of a point object of class 1654 at its
// window point, with its own face, height, colour, alignment, offset, style and orientation;
// left out where its box would cover a text placed before it in the frame.
void DrawPointObjects(jPres1650& presentation, platform::HDC dc, IntPoint at,
                      const ChartObject& object);

// The angle (tenths of a degree) of a point text in a flat view: its own, or, when it turns
// with the map, its own plus the view's rotation, turned over where it would read upside down.
i32 PointTextAngle(i32 angle, i32 rotation, bool followsMap);

}  // namespace mv::classic
