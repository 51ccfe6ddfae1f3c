// The drawing context's share of the receiver's state: the fix setters, the reset when the GPS
// is switched, the dead reckoning and the hand-over to the voice guidance.
#include <algorithm>
#include <cmath>

#include "core/draw/context/draw_context.h"
#include "core/map/angle_units.h"
#include "core/map/numeric.h"
#include "core/map/rounding.h"
#include "core/route/router.h"

namespace mv {
void jDrawContext::SetFix(f64 latitude, f64 longitude, f64 speed, f64 course) {
    const u32 now = GetTickCount();
    fix.Write(NewFix::kReal, [&](GpsFix& f) {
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
    fix.Write(NewFix::kReal, [&](GpsFix& f) {
        f.latitude = latitude;
        f.longitude = longitude;
        f.receiveTick = now;
    });
}

void jDrawContext::SetFixQuality(f64 quality) {
    fix.Write(NewFix::kReal, [&](GpsFix& f) { f.quality = KeptQuality(quality); });
}

void jDrawContext::ResetPositionState() {
    fix.Write(NewFix::kNone, [](GpsFix& f) {
        f.course = kNoHeading;
        f.speed = 0.0;
        f.quality = -3.0;
    });
    if (LockPosition(true)) {
        position = NavPosition{};
        LockPosition(false);
    }
    autoZoomSpeed = 0.0;
    routeFailureTick.reset();
    vehiclePositionTaken = 0;
    SetFollowGps(false, 0);
    prompt = {};
    fixSeen = false;
    slowMovementCount = 0;
    if (jCtxChart* routing = GetLoadedRoutingChart()) {
        currentStreet.fill(u'\0');
        nextStreet.fill(u'\0');
        if (jRouter* router = GetChartRouter(*routing)) router->ResetGuidance();
    }
}

bool jDrawContext::PredictPosition(f64 latitude, f64 longitude, u32 milliseconds, f64& outLatitude,
                                   f64& outLongitude) const {
    outLatitude = latitude;
    outLongitude = longitude;
    const f64 v = position.speed;
    const f64 course = position.course;
    if (!MovesForDeadReckoning(v) || course == kNoHeading || !std::isfinite(course)) return false;
    const f64 t = milliseconds / 1000.0;
    f64 s = v * t;
    // A vehicle that slowed down between its last two fixes keeps slowing down; two fixes at
    // the same tick tell nothing of it.
    const u32 between = position.fixTick - position.previousFixTick;
    if (position.previousSpeed > v && between > 0 && between < 3000) {
        const f64 a = (position.previousSpeed - v) * 4000.0 / between;
        s = v * t - 0.5 * a * t * t;
    }
    if (s <= 0.0) return true;

    const f64 d = s * 1.5706706731410453e-7;
    const i32 c = WholeDegrees(course);
    outLatitude = latitude + CosDeg(c) * d;
    const i32 latitudeDegrees = WholeDegrees(latitude * kDegreesPerRadian);
    // At a pole no eastward distance can be turned into longitude: it stays.
    if (latitudeDegrees != 90 && latitudeDegrees != 270) {
        outLongitude = longitude + SinDeg(c) / std::fabs(CosDeg(latitudeDegrees)) * d;
    }
    return true;
}

void jDrawContext::AnnounceNextManeuver(jCtxChart& chart) {
    jRouter* router = GetChartRouter(chart);
    if (router == nullptr) return;
    i32 distance = 0;
    router->AnnounceManeuver(*this, distance, RoundToInt(position.speed));
    prompt.maneuverDistance = static_cast<u32>(std::max(distance, 0));
}

}  // namespace mv
