#pragma once

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// The numeric label of an object of class 1655 at the window point: its value (attribute 1669,
// hundredths) as the whole part with the first decimal smaller beside it, `height` pixels high
// unless the object gives a size, turned by `angle` plus the object's own angle (tenths of a
// degree), in its face or "Arial". An object without a value shows nothing.
void DrawLabel(jPres1650& presentation, platform::HDC dc, i32 height, i32 angle, IntPoint at,
               const ChartObject& object);

}  // namespace mv::classic
