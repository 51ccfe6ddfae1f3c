// Routes of the older edition's guidance: between the route's start and finish, on the
// routing cell's router under the route lock.
#include "classic/draw/pres_inform.h"
#include "classic/gps/gps_context.h"
#include "classic/route/route_lock.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/route_calculation.h"

namespace mv::classic {

i32 jGPSContext::CalculateRoute(jPresInform& presentation, GeoPoint start, f64 startingCourse,
                                GeoPoint finish) {
    const platform::LockGuard lock(RouteLock());
    jRouter& router = presentation.Router();
    const jChart* chart = router.Chart();
    bool made = false;
    if (chart != nullptr && chart->Geo() != nullptr) {
        DoublePoint startPoint;
        made = SearchRoute(*this, *chart, router, start, finish, startingCourse, startPoint);
        presentation.maneuver = {};
        router.SetRouteLength(made ? ExactPolylineLength(presentation.GetRoutePolyline()) : 0.0);
    }
    OnRouteCalculated(routeCandidate_, made);
    return made ? 1 : 0;
}

i32 jGPSContext::CalculateRouteToFinish(bool useStartCourse) {
    if (!GetRouteStart(nullptr) || !GetRouteFinish(nullptr)) return 0;
    jCtxChart* chart = LoadRoutingChart();
    auto* presentation =
        chart != nullptr ? dynamic_cast<jPresInform*>(chart->presentation.get()) : nullptr;
    if (presentation == nullptr) return 0;
    redraw = true;
    const i32 made = CalculateRoute(*presentation, routeStart,
                                    useStartCourse ? startCourse : kNoHeading, routeFinish);
    ClearGuidanceState();
    return made;
}

}  // namespace mv::classic
