// The older context's overview of its route.
#include <optional>

#include "classic/draw/pres_inform.h"
#include "classic/gps/gps_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/route_extent.h"

namespace mv::classic {

bool jGPSContext::ShowWholeRoute() {
    const std::optional<GeoPoint> start = GetRouteStart();
    const std::optional<GeoPoint> finish = GetRouteFinish();
    if (!start || !finish) {
        const std::optional<GeoPoint> lone = start ? start : finish;
        return lone && MoveToGeoPoint(lone->latitude, lone->longitude);
    }
    jCtxChart* routing = nullptr;
    jPresInform* presentation = RoutingPresentation(routing);
    const EngineVector<IntPoint> line =
        presentation != nullptr ? presentation->GetRoutePolyline() : EngineVector<IntPoint>();
    const RouteExtent extent =
        RouteExtentOf(*start, *finish, line, presentation != nullptr ? routing->Geo() : nullptr);
    // A margin around the route's own extent; the ends alone fit as they are.
    const f64 factor = line.empty() ? 1.0 : 1.1;
    return ZoomToGeoRect(extent.low.latitude, extent.low.longitude, extent.high.latitude,
                         extent.high.longitude, factor);
}

}  // namespace mv::classic
