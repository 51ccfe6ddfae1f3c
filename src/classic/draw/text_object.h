#pragma once

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "core/window/portrayal/draw_work_area.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jPres1650;

// A text object of class 1651: the first glyph of each of its styles at the window point, each
// standing on its baseline and shifted and turned from the glyph before it; `extraAngle` (tenths
// of a degree) turns every glyph further. The glyphs are written with the device's fonts, in the
// style's face or "Arial" when the style names none.
void DrawTextObject(jPres1650& presentation, platform::HDC dc, IntPoint at, i32 extraAngle,
                    DrawWorkArea& work, const ChartObject& object);

}  // namespace mv::classic
