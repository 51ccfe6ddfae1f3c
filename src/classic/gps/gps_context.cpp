// The older edition's GPS context: its construction, settings, route points and the state
// the shell and the dialogs ask for.
#include "classic/gps/gps_context.h"

#include <algorithm>

#include "classic/draw/pres_inform.h"
#include "core/map/context/ctx_chart.h"

namespace mv::classic {
namespace {

// The latitude ClearRoute writes: beyond pi, unset.
constexpr f64 kClearedLatitude = 6.283185307179586;

}  // namespace

jGPSContext::jGPSContext(platform::PowerNotifications& power) : jWinContext(power) {}

jGPSContext::~jGPSContext() {
    running = false;
    dataEvent.Set();
    // A thread left by a stop still runs code of this context: it must end first.
    for (auto* thread : {&comPortThread_, &gpsThread_}) {
        if (*thread) (*thread)->WaitForEnd();
        thread->reset();
    }
    const platform::LockGuard lock(transitLock_);
    transits.Free();
}

bool jGPSContext::UnfollowWhen(bool changed) {
    if (changed) SetFollowGps(false, 0);
    return changed;
}

bool jGPSContext::StepBack() {
    return UnfollowWhen(jWinContext::StepBack());
}

bool jGPSContext::ZoomToGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                                f64 factor) {
    return UnfollowWhen(
        jWinContext::ZoomToGeoRect(latitude1, longitude1, latitude2, longitude2, factor));
}

bool jGPSContext::ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) {
    return UnfollowWhen(jWinContext::ZoomToScreenRect(x1, y1, x2, y2, factor));
}

bool jGPSContext::MoveLeft() {
    return UnfollowWhen(jWinContext::MoveLeft());
}

bool jGPSContext::MoveUp() {
    return UnfollowWhen(jWinContext::MoveUp());
}

bool jGPSContext::MoveRight() {
    return UnfollowWhen(jWinContext::MoveRight());
}

bool jGPSContext::MoveDown() {
    return UnfollowWhen(jWinContext::MoveDown());
}

bool jGPSContext::MoveToGeoPoint(f64 latitude, f64 longitude) {
    return UnfollowWhen(jWinContext::MoveToGeoPoint(latitude, longitude));
}

i32 jGPSContext::OpenDocument(std::u16string_view path) {
    // The code of a document that cannot be opened now.
    constexpr i32 kTransitsBusy = 7;
    if (Lock(true) == 0) return kTransitsBusy;
    const i32 result = jWinContext::OpenDocument(path);
    if (result == 0) {
        const platform::LockGuard lock(transitLock_);
        transits.Free();
    }
    Lock(false);
    return result;
}

void jGPSContext::SetWarnings(i16 distance, i16 angle, bool passedTurn, bool newRoute) {
    warnDistance = distance;
    warnAngle = angle;
    warnPassedTurn = passedTurn;
    warnNewRoute = newRoute;
}

void jGPSContext::SetOrientSpeedLevel(i8 level) {
    orientSpeedLevel = level;
    orientSpeed = LevelValue(kOrientSpeeds, level, kDefaultOrientSpeedLevel);
}

void jGPSContext::SetOrientTurnLevel(i8 level) {
    orientTurnLevel = level;
    orientTurn = LevelValue(kOrientTurns, level, kDefaultOrientTurnLevel);
}

void jGPSContext::SetToleranceLevel(i8 level) {
    toleranceLevel = level;
    tolerance = LevelValue(kTolerances, level, kDefaultToleranceLevel);
}

void jGPSContext::ClearGuidanceState() {
    aligned = false;
    sideCount = 0;
    routeEdge = 0;
    previousRouteEdge = 0;
    promptedEdge = 0;
}

void jGPSContext::SetRouteStart(f64 latitude, f64 longitude, f64 startingCourse) {
    ClearGuidanceState();
    routeStart = {latitude, longitude};
    startCourse = startingCourse > 180.0 ? startingCourse - 360.0 : startingCourse;
}

i32 jGPSContext::SetRouteFinish(f64 latitude, f64 longitude) {
    ClearGuidanceState();
    routeFinish = {latitude, longitude};
    return 1;
}

bool jGPSContext::GetRouteStart(GeoPoint* out) const {
    if (routeStart.latitude >= kUnsetLatitude) return false;
    if (out != nullptr) *out = routeStart;
    return true;
}

bool jGPSContext::GetRouteFinish(GeoPoint* out) const {
    if (routeFinish.latitude >= kUnsetLatitude) return false;
    if (out != nullptr) *out = routeFinish;
    return true;
}

std::optional<GeoPoint> jGPSContext::GetRouteStart() const {
    GeoPoint point;
    return GetRouteStart(&point) ? std::optional(point) : std::nullopt;
}

std::optional<GeoPoint> jGPSContext::GetRouteFinish() const {
    GeoPoint point;
    return GetRouteFinish(&point) ? std::optional(point) : std::nullopt;
}

void jGPSContext::ClearRoute() {
    routeStart = {kClearedLatitude, kClearedLatitude};
    SetRouteFinish(kClearedLatitude, kClearedLatitude);
    jCtxChart* routing = GetLoadedRoutingChart();
    if (routing == nullptr) return;
    if (auto* presentation = dynamic_cast<jPresInform*>(routing->presentation.get())) {
        presentation->Lock(true);
        presentation->Router().FreeRouteSteps();
        presentation->Lock(false);
    }
    redraw = true;
}

i32 jGPSContext::GetFixState() const {
    const f32 q = quality;
    return q < -1.0f ? 2 : q < 0.0f ? 1 : 0;
}

bool jGPSContext::GetVehiclePosition(GeoPoint* out) {
    if (!running || positionState == 0 || quality < 0.0f) return false;
    const platform::LockGuard lock(positionLock_);
    if (out != nullptr) *out = position;
    return true;
}

void jGPSContext::SetFollowGps(bool on, i32) {
    if (on && positionState != 0) {
        const platform::LockGuard lock(paintLock_);
        if (CenterOnVehicle(predictedPosition)) RequestRedraw(1);
    }
    follow = on;
}

u32 jGPSContext::GetGpsState() const {
    return (Port() != nullptr ? 1u : 0u) | (running ? 2u : 0u);
}

void jGPSContext::SetComPort(i32 port, i32 baud, i32 period) {
    if (period != 0) readPeriod = period;
    if (Port() != nullptr) return;
    comPort = std::max(port, 0);
    baudIndex = static_cast<i8>(baud);
}

void jGPSContext::SetManeuverState(i32 toFinish, i32 toManeuver, i16 angle, i32 edge, i32 sides,
                                   const i16* angles, u32 secondsToFinish) {
    turnAngle = angle;
    timeToFinish = secondsToFinish;
    currentEdge = edge;
    distanceToFinish = toFinish;
    distanceToManeuver = toManeuver;
    sideCount = static_cast<i16>(std::clamp(sides, 0, 8));
    if (angles != nullptr) std::copy_n(angles, sideCount, sideAngles.begin());
}

}  // namespace mv::classic
