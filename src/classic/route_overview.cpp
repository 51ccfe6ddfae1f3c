// The older context's overview of its route.
#include "classic/gps_context.h"
#include "classic/pres_inform.h"
#include "core/map/ctx_chart.h"
#include "core/map/route_extent.h"

namespace mv::classic {

bool jGPSContext::ShowWholeRoute() {
    GeoPoint start;
    GeoPoint finish;
    const bool hasStart = GetRouteStart(&start);
    const bool hasFinish = GetRouteFinish(&finish);
    if (!hasStart || !hasFinish) {
        if (hasStart) return MoveToGeoPoint(start.latitude, start.longitude);
        if (hasFinish) return MoveToGeoPoint(finish.latitude, finish.longitude);
        return false;
    }
    jCtxChart* routing = GetLoadedRoutingChart();
    auto* presentation = routing != nullptr && (routing->flags & jCtxChart::kFlagRoutable) != 0 &&
                                 routing->Geo() != nullptr
                             ? dynamic_cast<jPresInform*>(routing->presentation.get())
                             : nullptr;
    const EngineVector<IntPoint> line =
        presentation != nullptr ? presentation->GetRoutePolyline() : EngineVector<IntPoint>();
    const RouteExtent extent =
        RouteExtentOf(start, finish, line, routing != nullptr ? routing->Geo() : nullptr);
    // A margin around the route's own extent; the ends alone fit as they are.
    const f64 factor = line.empty() ? 1.0 : 1.1;
    return ZoomToGeoRect(extent.low.latitude, extent.low.longitude, extent.high.latitude,
                         extent.high.longitude, factor);
}

}  // namespace mv::classic
