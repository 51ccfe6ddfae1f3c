#include "platform/widgets/menus/menu_metrics.h"

#include <algorithm>

#include "platform/draw/device_context.h"
#include "platform/fonts/gdi_text.h"

namespace mv::platform {

i32 ScaledForDpi(i32 pixels, i32 dpi) {
    constexpr i32 kBaseDpi = 96;
    return std::max(1, (pixels * dpi + kBaseDpi / 2) / kBaseDpi);
}

MenuMetrics MenuMetricsForDpi(i32 dpi) {
    constexpr i32 kPoints = 9;
    constexpr i32 kPointsPerInch = 72;
    MenuMetrics metrics;
    metrics.font =
        CreateFont(u"Tahoma", -std::max(1, (kPoints * dpi + kPointsPerInch / 2) / kPointsPerInch));
    DeviceContext dc;
    dc.SelectFont(metrics.font);
    TextMetrics text;
    // Without a font file the cell is taken as the em, so that the menus keep their shape.
    if (!GetTextMetrics(&dc, &text)) text.height = -metrics.font.height;
    metrics.itemHeight = text.height + ScaledForDpi(4, dpi);
    metrics.separatorHeight = ScaledForDpi(7, dpi);
    metrics.checkColumn = ScaledForDpi(16, dpi);
    metrics.arrowColumn = ScaledForDpi(16, dpi);
    metrics.border = ScaledForDpi(1, dpi);
    return metrics;
}

}  // namespace mv::platform
