// The drawing context's share of the receiver's state: the fix setters and the reset when the
// GPS is switched.
#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/router.h"

namespace mv {
void jDrawContext::SetFix(f64 latitude, f64 longitude, f64 speed, f64 course) {
    const u32 now = GetTickCount();
    navigation.fix.Write(NewFix::kReal, [&](GpsFix& f) {
        f.latitude = latitude;
        f.longitude = longitude;
        f.speed = speed;
        f.course = course;
        f.receiveTick = now;
    });
}

void jDrawContext::SetFixPosition(f64 latitude, f64 longitude) {
    // The tick goes with the position: a receiver that sends only GGA is not silent.
    const u32 now = GetTickCount();
    navigation.fix.Write(NewFix::kReal, [&](GpsFix& f) {
        f.latitude = latitude;
        f.longitude = longitude;
        f.receiveTick = now;
    });
}

void jDrawContext::SetFixQuality(f64 quality) {
    navigation.fix.Write(NewFix::kReal, [&](GpsFix& f) { f.quality = KeptQuality(quality); });
}

void jDrawContext::ResetPositionState() {
    navigation.fix.Write(NewFix::kNone, [](GpsFix& f) {
        f.course = kNoHeading;
        f.speed = 0.0;
        f.quality = -3.0;
    });
    {
        const ScopedLock lock(PositionLock());
        if (lock.held()) {
            navigation.position = NavPosition{};
            navigation.slowMovementCount = 0;
        }
    }
    autoZoomSpeed = 0.0;
    {
        const ScopedLock view(ViewLock());
        if (view.held()) {
            navigation.routeFailureTick.reset();
            navigation.prompt = {};
        }
    }
    navigation.vehiclePositionTaken = 0;
    SetFollowGps(false, 0);
    navigation.fixSeen = false;
    if (jCtxChart* routing = GetLoadedRoutingChart()) {
        currentStreet.fill(u'\0');
        nextStreet.fill(u'\0');
        if (jRouter* router = GetChartRouter(*routing)) router->ResetGuidance();
    }
}

}  // namespace mv
