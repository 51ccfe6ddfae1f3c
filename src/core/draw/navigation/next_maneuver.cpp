// The hand-over of the processed speed to the voice guidance, which answers the distance to the
// next manoeuvre.
#include <algorithm>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/geometry/rounding.h"
#include "core/route/router.h"

namespace mv {
void jDrawContext::AnnounceNextManeuver(jCtxChart& chart) {
    jRouter* router = GetChartRouter(chart);
    if (router == nullptr) return;
    const std::optional<NavPosition> p = ProcessedPosition();
    if (!p) return;
    i32 distance = 0;
    router->AnnounceManeuver(*this, distance, RoundToInt(p->speed));
    // The position processing holds the view lock already, which frames take first.
    const ScopedLock view(ViewLock());
    if (view.held()) navigation.prompt.maneuverDistance = static_cast<u32>(std::max(distance, 0));
}

}  // namespace mv
