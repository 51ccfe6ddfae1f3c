// The guidance step of the GPS thread: the fix taken into the position, carried a second ahead,
// matched to the route (or a new route sought from the nearest roads), the transits of a drive
// without a route recorded, the followed map kept on the vehicle.
#include <cmath>

#include "classic/draw/pres_inform.h"
#include "classic/gps/carry_on.h"
#include "classic/gps/gps_context.h"
#include "classic/route/route_lock.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/match_candidates.h"
#include "core/route/route_calculation.h"
#include "platform/time/clock.h"

namespace mv::classic {
namespace {

// Radians of latitude a metre: 20001600 m per pi radians.
constexpr f64 kArcPerMetre = 1.5706706731410453e-7;
constexpr i32 kRerouteCandidates = 16;
// A one-way road driven this many degrees or more against its way is no start.
constexpr f64 kAgainstOneWay = 150.0;

}  // namespace

std::optional<GeoPoint> jGPSContext::PredictPosition(GeoPoint from) const {
    const f64 v = speed;
    if (!CarriesOn(v) || course == kNoHeading) return std::nullopt;
    const i32 interval = static_cast<i32>(fixTime - previousFixTime);
    // Fixes 3 s apart or more tell nothing of how the vehicle slows down now.
    const f64 a = interval < 3000 ? Deceleration(previousSpeed, v, interval) : 0.0;
    return CarryOn(from, v - a / 2.0, course);
}

jPresInform* jGPSContext::RoutingPresentation(jCtxChart*& chart) {
    chart = LoadRoutingChart();
    if (chart == nullptr || (chart->flags & jCtxChart::kFlagRoutable) == 0 ||
        chart->Geo() == nullptr) {
        return nullptr;
    }
    return dynamic_cast<jPresInform*>(chart->presentation.get());
}

f64 jGPSContext::HeadingToMatch() const {
    return speed > orientSpeed ? course.load() : kNoHeading;
}

i32 jGPSContext::GuidanceStep() {
    const u8 state = fixState;
    if (state == 0) return 0;
    bool panelChanged = false;
    {
        const platform::LockGuard lock(positionLock_);
        const f32 q = fixQuality;
        const GeoPoint fix{fixLatitude, fixLongitude};
        if (q < 0.0f || (fix.latitude == 0.0 && fix.longitude == 0.0)) {
            const bool changed = q != quality;
            quality = q;
            fixTime = platform::TickCount();
            fixState = 0;
            OnTrackPoint();
            return changed ? 1 : 0;
        }
        panelChanged = std::fabs(quality - q) >= 0.1f || course != fixCourse;
        quality = q;
        if (state == 1) {
            predictedPosition = PredictPosition(fix).value_or(fix);
        } else {
            course = fixCourse.load();
            previousSpeed = speed.load();
            previousFixTime = fixTime.load();
            speed = fixSpeed.load();
            position = fix;
            fixTime = fixTick.load();
            predictedPosition = PredictPosition(position).value_or(position);
            displayHeading = course;
        }
        shownPosition = predictedPosition;
    }
    matched = false;
    if (state == 1) return TakeExtrapolated();

    OnTrackPoint();
    lastManeuverDistance = 0;
    bool routeMade = false;
    if (!GetRouteFinish(nullptr)) {
        FreeDrive();
    } else {
        routeMade = FollowRoute();
    }
    return EndStep(routeMade, panelChanged);
}

i32 jGPSContext::TakeExtrapolated() {
    IntPoint screen;
    GeoToScreen(predictedPosition.latitude, predictedPosition.longitude, screen);
    jCtxChart* chart = nullptr;
    if (lastManeuverDistance != 0) {
        if (jPresInform* presentation = RoutingPresentation(chart)) {
            DoublePoint at;
            chart->Geo()->Forward(predictedPosition.latitude, predictedPosition.longitude, at);
            f64 roadHeading = 0.0;
            DoublePoint point;
            if (MatchHeading(*presentation, at.x, at.y, ToleranceUnits(*chart), HeadingToMatch(),
                             roadHeading, point, nullptr) >= 0.0) {
                chart->Geo()->Inverse(point.x, point.y, shownPosition);
                matched = true;
            }
        }
    }
    fixState = 0;
    distanceToManeuver = lastManeuverDistance;
    return screen != predictedPoint.load() ? 1 : 0;
}

f64 jGPSContext::ToleranceUnits(const jCtxChart& chart) const {
    return ArcInCellUnits(chart, predictedPosition, tolerance * kArcPerMetre);
}

bool jGPSContext::FollowRoute() {
    jCtxChart* chart = nullptr;
    jPresInform* presentation = RoutingPresentation(chart);
    if (presentation == nullptr) return false;
    DoublePoint at;
    chart->Geo()->Forward(predictedPosition.latitude, predictedPosition.longitude, at);
    const f64 tol = ToleranceUnits(*chart);
    RouteProgress progress;
    bool needsRoute = false;
    if (!GetRouteStart(nullptr)) {
        needsRoute = true;
    } else if (rerouteQualityLimit > 0.0f && quality > rerouteQualityLimit) {
        return false;
    } else {
        f64 roadHeading = 0.0;
        DoublePoint point;
        if (MatchHeading(*presentation, at.x, at.y, tol, HeadingToMatch(), roadHeading, point,
                         &progress) >= 0.0) {
            chart->Geo()->Inverse(point.x, point.y, shownPosition);
            displayHeading = roadHeading;
            matched = true;
        } else {
            needsRoute = true;
        }
    }
    if (needsRoute && Reroute(*chart, *presentation, at, tol)) {
        OnNewRoute();
        return true;
    }
    if (progress.distanceToManeuver != 0) {
        OnEdgeTransit(progress.distanceToManeuver, progress.kind, progress.maneuverEdge,
                      progress.currentEdge);
        SetManeuverState(progress.distanceToFinish, progress.distanceToManeuver,
                         static_cast<i16>(progress.turnAngle), progress.currentEdge,
                         static_cast<i32>(progress.sideCount), progress.sideAngles,
                         static_cast<u32>(progress.timeToFinish));
        lastManeuverDistance = progress.distanceToManeuver;
    }
    return false;
}

bool jGPSContext::Reroute(jCtxChart& chart, jPresInform& presentation, DoublePoint at, f64 tol) {
    std::array<u32, kRerouteCandidates> edges{};
    std::array<DoublePoint, kRerouteCandidates> points{};
    std::array<i32, kRerouteCandidates> offsets{};
    std::array<f64, kRerouteCandidates> headings{};
    jRouter& router = presentation.Router();
    const i32 count =
        CollectMatchCandidates(chart, at.x, at.y, kRerouteCandidates, edges, points, offsets,
                               headings, FastSqrt(tol * tol * 0.5), &router.LineBoxes());
    const bool pedestrian = RouteTypeOf(*this).Pedestrian();
    for (i32 i = 0; i < count; ++i) {
        const f64 heading = course;
        if (heading != kNoHeading && !pedestrian && edges[i] < router.LineCount()) {
            const u8 oneWay = router.DirectionCode(edges[i]);
            const f64 off = std::abs(WrapAngles(heading, headings[i], 180.0));
            if ((oneWay == kAlongOnly && off >= kAgainstOneWay) ||
                (oneWay == kAgainstOnly && 180.0 - off >= kAgainstOneWay)) {
                continue;
            }
        }
        if (TryCandidate(chart, presentation, points[i], i)) return true;
    }
    return false;
}

bool jGPSContext::TryCandidate(jCtxChart& chart, jPresInform& presentation, DoublePoint point,
                               i32 candidate) {
    {
        // The user-interface thread shows it with its next paint. Set before the route lock is
        // taken: a paint holds the paint lock while it loads cells, and loading the routing cell
        // takes the route lock.
        const platform::LockGuard lock(paintLock_);
        SetMessageLine(GetSeekingText());
    }
    jRouter& router = presentation.Router();
    const platform::LockGuard routeLock(RouteLock());
    routeCandidate_ = candidate;
    SavedRoute saved;
    // Without memory for the copy a failure would lose the route: no candidate is tried then.
    if (!router.SaveRoute(saved)) return false;
    const GeoPoint keptStart = routeStart;
    const f64 keptCourse = startCourse;
    GeoPoint start;
    chart.Geo()->Inverse(point.x, point.y, start);
    shownPosition = start;
    SetRouteStart(start.latitude, start.longitude, course);
    const i32 made = CalculateRouteToFinish(true);
    routeCandidate_ = kRouteRequest;
    if (made != 0) return true;
    router.RestoreRoute(saved);
    redrawRequest = 1;
    routeStart = keptStart;
    startCourse = keptCourse;
    shownPosition = predictedPosition;
    displayHeading = course;
    return false;
}

void jGPSContext::FreeDrive() {
    jCtxChart* chart = nullptr;
    jPresInform* presentation = RoutingPresentation(chart);
    if (presentation == nullptr) return;
    if (chart != slowMovementChart_) {
        lastRoadEdge = 0;
        slowMovementChart_ = chart;
    }
    GeoPoint at;
    {
        const platform::LockGuard lock(positionLock_);
        at = position;
    }
    DoublePoint plane;
    chart->Geo()->Forward(at.latitude, at.longitude, plane);
    u32 edge = 0;
    DoublePoint point;
    i32 offset = 0;
    f64 heading = 0.0;
    const i32 found = CollectMatchCandidates(*chart, plane.x, plane.y, 1, {&edge, 1}, {&point, 1},
                                             {&offset, 1}, {&heading, 1}, ToleranceUnits(*chart),
                                             &presentation->Router().LineBoxes());
    const i32 road = found > 0 ? static_cast<i32>(edge) : 0;
    if (road != 0 && road != lastRoadEdge && lastRoadEdge != 0)
        OnEdgeTransit(lastRoadEdge, road, 0);
    lastRoadEdge = road;
}

i32 jGPSContext::EndStep(bool routeMade, bool panelChanged) {
    if (positionState == 0) {
        positionState = 1;
        fixState = 0;
        return 1;
    }
    if (positionState != 2) {
        fixState = 0;
        return routeMade ? 1 : 0;
    }
    IntPoint screen;
    GeoToScreen(shownPosition.latitude, shownPosition.longitude, screen);
    const f64 heading = course;
    if (!aligned && displayHeading != kNoHeading && heading != kNoHeading) {
        if (std::abs(WrapAngles(displayHeading, heading, 180.0)) < warnAngle) {
            aligned = true;
        } else {
            displayHeading = heading;
        }
    }
    bool moved = false;
    if (follow) moved = KeepVehicleInView(screen);
    fixState = 0;
    return routeMade || panelChanged || moved || screen != markerPoint.load() ? 1 : 0;
}

bool jGPSContext::KeepVehicleInView(IntPoint screen) {
    const platform::LockGuard lock(paintLock_);
    IntPoint shown = screen;
    if (IsPerspective()) Perspective().ProjectInt(screen.x, screen.y, shown.x, shown.y);
    const f64 angle = displayHeading * kRadiansPerDegree;
    const bool turnable = courseUp && speed > orientSpeed && displayHeading != kNoHeading;
    const bool farTurn =
        std::abs(WrapAngles(angle, Projection().RotationRad(), 3.141592653589793)) > orientTurn;
    // Turning with the course is following's own move too: Back does not step through it.
    const auto turn = [&] {
        return WithoutHistory([&] { return TurnMapToCourse(screen.x, screen.y, angle); });
    };
    bool turned = turnable && farTurn && turn();
    const ViewRect view = GetViewRect();
    const i32 cw = (view.right - view.left) / (IsPerspective() ? 3 : 6);
    const i32 h = view.bottom - view.top;
    const i32 ch = h / (courseUp ? 2 : 6);
    const bool inside = shown.x >= view.left + cw && shown.y >= view.top + ch &&
                        shown.x <= view.right - cw && shown.y <= view.bottom - h / 6;
    if (inside) return turned;
    if (!turned && turnable && displayHeading != course && farTurn) turned = turn();
    const bool centred = CenterOnVehicle(shownPosition);
    return centred || turned;
}

}  // namespace mv::classic
