// The drawing context's route: its ends, its calculation on the routing chart and its clearing.
#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/route/route_calculation.h"
#include "core/route/route_records.h"
#include "core/route/router.h"

namespace mv {

void jDrawContext::SetRouteStart(f64 latitude, f64 longitude, f64 course) {
    // The GPS thread reads the route ends under the view lock.
    const ScopedLock view(ViewLock());
    if (!view.held()) return;
    navigation.routeStart = {latitude, longitude};
    navigation.prompt = {};
    navigation.startCourse = course > 180.0 ? course - 360.0 : course;
}

void jDrawContext::ClearRoute() {
    {
        // Both ends change at once for the GPS thread.
        const ScopedLock view(ViewLock());
        if (view.held()) navigation.routeStart.latitude = NavigationState::kUnsetLatitude;
        SetRouteFinish(NavigationState::kUnsetLatitude, NavigationState::kUnsetLatitude);
    }
    if (jCtxChart* routing = GetLoadedRoutingChart()) {
        jRouter* router = GetChartRouter(*routing);
        jPresentation* presentation = routing->presentation.get();
        if (router != nullptr && presentation != nullptr && presentation->Lock(true)) {
            router->FreeRouteSteps();
            presentation->Lock(false);
            redraw = true;
        }
    }
    if (displayMode == 2) {
        displayMode = 1;
        redraw = true;
    }
}

void jDrawContext::SetRoadEditDisplay(u32 bits) {
    roadEditBits = bits;
    if (bits != 0 && GetLoadedRoutingChart() == nullptr) {
        DrawMessage(nullptr, GetIndexingText());
        LoadRoutingChart();
    }
    redraw = true;
    RequestRedraw(1);
}

bool jDrawContext::CalculateRoute(jCtxChart& chart, GeoPoint start, GeoPoint finish, f64 course) {
    jPresentation* presentation = chart.presentation.get();
    if (GetChartRouter(chart) == nullptr || presentation == nullptr || !presentation->Lock(true)) {
        return false;
    }
    // The first announcement belongs to the new route: no frame may see the one without the other.
    const bool found = CalculateRouteOnChart(*this, chart, start, finish, course);
    if (found) AnnounceNextManeuver(chart);
    presentation->Lock(false);
    return found;
}

bool jDrawContext::CalculateRouteToFinish(bool useStartCourse) {
    GeoPoint start;
    GeoPoint finish;
    f64 course = kNoHeading;
    {
        const ScopedLock view(ViewLock());
        if (!view.held() || !GetRouteStart(&start) || !GetRouteFinish(&finish)) return false;
        if (useStartCourse) course = navigation.startCourse;
    }
    jCtxChart* routing = LoadRoutingChart();
    if (routing == nullptr) return false;
    redraw = true;
    const bool found = CalculateRoute(*routing, start, finish, course);
    if (!found) return false;
    {
        const ScopedLock view(ViewLock());
        if (view.held()) navigation.routeCalculationRequested = false;
    }
    {
        const ScopedLock lock(PositionLock());
        if (lock.held() && routing != navigation.slowMovementChart)
            navigation.slowMovementCount = 0;
    }
    if (followGps && displayMode == 1) {
        displayMode = 2;
        redraw = true;
    }
    return true;
}

}  // namespace mv
