#include "app/view/app_context.h"
#include "app/view/tap_zones.h"
#include "platform/draw/screen_metrics.h"

namespace mv {

f64 AppContext::GetTapZoneSize(i32& margin, i32& size) const {
    const f64 pixelsPerMillimetre = platform::ScreenPixelsPerMillimetre();
    margin = 0;
    size = TapZoneSide(pixelsPerMillimetre);
    return pixelsPerMillimetre * kMillimetresPerPoint;
}

bool AppContext::EndRubberBand(i32 x, i32 y) {
    if (!rubberBand) return true;
    return rubberBand->End(x, y, nullptr, nullptr);
}

}  // namespace mv
