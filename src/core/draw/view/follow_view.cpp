// The view operations of following: centring on the vehicle, auto-zoom, course-up, the screen
// mode and the whole route in view.
#include <algorithm>
#include <span>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/route_extent.h"
#include "core/map/support/owned_block.h"

namespace mv {

bool jDrawContext::CenterOnVehicle(GeoPoint vehicle) {
    return PlaceVehicleInView(vehicle, courseUp);
}

void jDrawContext::SetAutoZoom(bool on) {
    if (GetGpsState() == 0) {
        autoZoom = on;
        return;
    }
    const ScopedLock lock(ViewLock());
    if (!lock.held()) return;
    autoZoom = on;
    f64 speed = 0.0;
    // The current scale stays; it is taken as the one for the speed driven now.
    const bool moving =
        on && GetVehiclePosition(nullptr, nullptr, &speed) && speed > kStandingSpeed;
    autoZoomSpeed = moving ? speed : 0.0;
}

void jDrawContext::StopFollowGps() {
    const ScopedLock lock(ViewLock());
    SetFollowGps(false, 0);
}

void jDrawContext::SetCourseUp(bool on) {
    if (on != courseUp) redraw = true;
    courseUp = on;
    if (!on && Projection().RotationRad() != 0.0) {
        const IntPoint centre = ViewCentre(GetViewRect());
        SetRotation(centre.x, centre.y, 0.0);
    }
}

void jDrawContext::SetScreenMode(i32 mode) {
    if (mode < 0 || mode > 2 || mode == screenMode) return;
    const bool tilted = mode == 1 || (mode == 2 && followGps);
    if (tilted != IsPerspective()) TogglePerspective();
    screenMode = static_cast<i8>(mode);
}

bool jDrawContext::ShowWholeRoute() {
    GeoPoint start, finish;
    const bool hasStart = GetRouteStart(&start);
    const bool hasFinish = GetRouteFinish(&finish);
    if (!hasStart || !hasFinish) {
        if (hasStart) return MoveToGeoPoint(start.latitude, start.longitude);
        if (hasFinish) return MoveToGeoPoint(finish.latitude, finish.longitude);
        return false;
    }
    RouteExtent extent = RouteExtentOf(start, finish, {}, nullptr);
    f64 factor = 1.0;
    jCtxChart* routing = GetLoadedRoutingChart();
    auto* presentation = routing != nullptr && (routing->flags & jCtxChart::kFlagRoutable) != 0 &&
                                 routing->Geo() != nullptr
                             ? dynamic_cast<jPresInform*>(routing->presentation.get())
                             : nullptr;
    if (presentation != nullptr) {
        i32 count = 0;
        const OwnedBlock<IntPoint> points = presentation->GetRoutePolyline(count);
        if (!points.empty()) {
            // A margin around the route's own extent.
            factor = 1.1;
            extent = RouteExtentOf(start, finish, points.Span(), routing->Geo());
        }
    }
    // The panel hides the map beneath it: the route is fitted beside it.
    return FitGeoRect(extent.low.latitude, extent.low.longitude, extent.high.latitude,
                      extent.high.longitude, factor, MapAreaBesidePanel());
}

}  // namespace mv
