#pragma once

#include "platform/draw/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::platform {

// The sizes of the device's menus on a screen of some resolution, in pixels.
struct MenuMetrics {
    Font font;
    i32 itemHeight = 0;
    i32 separatorHeight = 0;
    // Left of the text: where the check mark goes; right of it: where a submenu's arrow goes.
    i32 checkColumn = 0;
    i32 arrowColumn = 0;
    i32 border = 0;
};

// `pixels` at 96 dots per inch, at `dpi`.
i32 ScaledForDpi(i32 pixels, i32 dpi);

// The menus at `dpi`: text in 9-point Tahoma, an item as high as the font's cell and a margin.
MenuMetrics MenuMetricsForDpi(i32 dpi);

}  // namespace mv::platform
