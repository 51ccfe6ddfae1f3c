// The per-fix processing of the GPS thread: the fix becomes the processed position, predicted
// 1500 ms ahead, tied to a road edge or to the followed route; the vehicle is re-routed when it
// has left the route, the voice guidance hears the speed, and the view follows the vehicle.
#include <array>
#include <cmath>
#include <numbers>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/navigation/fix_distance.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/scoped_presentation_lock.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/match_candidates.h"
#include "core/route/nearest_lines.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv {
namespace {

constexpr u32 kPredictionMilliseconds = 1500;
// A standing vehicle whose fixes drift this far from where it stopped has moved after all.
constexpr f64 kStopDriftMetres = 30.0;
// After a failed calculation from the vehicle's position the next one waits this long.
constexpr u32 kFailureHoldMilliseconds = 15000;
constexpr i32 kMaxRerouteCandidates = 16;
// The view is centred at least this often while following, whatever the margins say.
constexpr u32 kCentringMilliseconds = 3000;
// Course-up turns the map only for a change of more than one degree.
constexpr f64 kTurnStep = kRadiansPerDegree;
constexpr f64 kMaxAutoZoomSpeed = 70.0;

// The lines of the two route steps that meet at a step: the one after it and the step itself.
using StepPair = std::array<i32, 2>;

// The line of the route step at `index`; 0 outside the route.
i32 StepLine(const jRouter& router, i32 index) {
    const std::span<const RouteStep> steps = RouteView(router).Steps();
    return index >= 0 && static_cast<std::size_t>(index) < steps.size() ? steps[index].line : 0;
}

// The step after the current one and the current one; both 0 unless the current step has one
// after it.
StepPair StepsAround(const jRouter& router) {
    const i32 index = router.Guidance().currentStep;
    if (index < 1 || index >= router.RouteStepCount()) return {0, 0};
    return {StepLine(router, index - 1), StepLine(router, index)};
}

// The first two steps of the route from its start.
StepPair FirstSteps(const jRouter& router) {
    const i32 count = router.RouteStepCount();
    if (count < 2) return {0, 0};
    return {StepLine(router, count - 2), StepLine(router, count - 1)};
}

// Whether a fix has a position: one without changes only the processed quality.
bool HasPosition(const GpsFix& fix) {
    return !(fix.quality < 0.0 || (fix.latitude == 0.0 && fix.longitude == 0.0));
}

// One pass of the per-fix processing; the context's view lock is held throughout.
class FixPassRun {
public:
    explicit FixPassRun(jDrawContext& context) : c_(context) {}

    bool Run();

private:
    // A fix without a position into the processed position: its quality, with the tick of its
    // processing. Whether the quality changed.
    bool TakeQuality(const GpsFix& fix) REQUIRES(c_.PositionLock());
    // A fix with a position into the processed position, predicted and shown ahead.
    void TakePosition(const AnnouncedFix& taken) REQUIRES(c_.PositionLock());
    bool DeadReckoned() REQUIRES(c_.ViewLock());
    bool Real() REQUIRES(c_.ViewLock());
    // The processed position as it stands: only this pass changes it meanwhile, but the other
    // threads read it under its lock. As the pass took it when the lock is refused.
    NavPosition Position() const;
    // The routing chart that is loaded, routable and has a road graph; null otherwise.
    jCtxChart* RoutingChart();
    // Half the distance from the processed to the predicted position plus the tolerance, in
    // units of the routing chart.
    f64 SearchDistance() const;
    DoublePoint InChart(GeoPoint at) const;
    GeoPoint FromChart(DoublePoint point) const;
    void ShowAt(GeoPoint at);
    void SnapDeadReckoned();
    void FollowRoute() REQUIRES(c_.ViewLock());
    void Reroute(DoublePoint predicted, f64 distance) REQUIRES(c_.ViewLock());
    void CalculateFromPosition(RouteTrigger trigger) REQUIRES(c_.ViewLock());
    // A route calculation from candidate `index` at `point`, the route in force put back when it
    // fails. True when the next candidate is to be tried.
    bool TryCandidate(i32 index, DoublePoint point) REQUIRES(c_.ViewLock());
    void NoteAttempt(RouteTrigger trigger, i32 candidate, bool found);
    void AllowPrompts();
    void FollowView(IntPoint screen);
    void CentreView();
    bool Finish(bool result);

    jDrawContext& c_;
    FixPass pass_;
    NavPosition taken_;
    jCtxChart* routing_ = nullptr;
    jRouter* router_ = nullptr;
    // The direction the map turns to: the fix's course, or the route's where the vehicle is on it.
    f64 routeCourse_ = kNoHeading;
    bool routeNeeded_ = false;
};

jCtxChart* FixPassRun::RoutingChart() {
    jCtxChart* chart = c_.LoadRoutingChart();
    if (chart == nullptr || (chart->flags & jCtxChart::kFlagRoutable) == 0 ||
        chart->Geo() == nullptr) {
        return nullptr;
    }
    router_ = c_.GetChartRouter(*chart);
    return router_ != nullptr && router_->HasGraph() ? chart : nullptr;
}

NavPosition FixPassRun::Position() const {
    return c_.ProcessedPosition().value_or(taken_);
}

f64 FixPassRun::SearchDistance() const {
    const NavPosition p = Position();
    const f64 metres = FixDistanceMetres(p.fix, p.predicted, p.fix.latitude) * 0.5 + c_.tolerance;
    return MetresInCellUnits(*routing_, p.predicted, metres);
}

DoublePoint FixPassRun::InChart(GeoPoint at) const {
    DoublePoint point;
    routing_->Geo()->Forward(at.latitude, at.longitude, point);
    return point;
}

GeoPoint FixPassRun::FromChart(DoublePoint point) const {
    GeoPoint at;
    routing_->Geo()->Inverse(point.x, point.y, at);
    return at;
}

void FixPassRun::ShowAt(GeoPoint at) {
    const ScopedLock lock(c_.PositionLock());
    if (lock.held()) c_.navigation.position.displayed = at;
}

bool FixPassRun::Finish(bool result) {
    const NavPosition p = Position();
    pass_.processed = p.fix;
    pass_.displayed = p.displayed;
    if (router_ != nullptr && routing_ != nullptr) {
        const ScopedPresentationLock lock(*routing_);
        const GuidanceState& guidance = router_->Guidance();
        if (lock.held() && router_->RouteStepCount() > 0 && guidance.currentStep >= 0) {
            pass_.routeStep = guidance.currentStep;
            pass_.metresToFinish = guidance.distanceToFinish;
            pass_.secondsToFinish = guidance.timeToFinish;
        }
    }
    c_.OnFixProcessed(pass_);
    c_.navigation.fix.ClearFlag(pass_.kind);
    return result;
}

// A dead-reckoned position only moves the vehicle on the screen: onto its edge or its route,
// without changing what the guidance knows.
void FixPassRun::SnapDeadReckoned() {
    const f64 distance = SearchDistance();
    const DoublePoint at = InChart(Position().predicted);
    bool matchedHere = false;
    {
        // The edge was matched on the chart that the slow-movement window belongs to.
        const ScopedLock position(c_.PositionLock());
        matchedHere = position.held() && routing_ == c_.navigation.slowMovementChart;
    }
    const ScopedPresentationLock lock(*routing_);
    if (!lock.held()) return;
    if (router_->RouteStepCount() == 0) {
        if (c_.navigation.matchedEdge <= 0 || !matchedHere ||
            static_cast<u32>(c_.navigation.matchedEdge) >= routing_->LineCount()) {
            return;
        }
        f64 bestSquared = distance * distance;
        DoublePoint point;
        f64 heading = 0.0;
        i32 segment = 0;
        if (ProjectOnRouteEdge(at.x, at.y, kNoHeading, bestSquared, 1,
                               routing_->GetLine(static_cast<u32>(c_.navigation.matchedEdge)),
                               point, heading, segment)) {
            ShowAt(FromChart(point));
        }
        return;
    }
    // The guidance is tried, not moved: the junctions ahead, the decision and both street texts
    // belong to the last real fix, and the next one goes on from there.
    GuidanceCopy guidance;
    router_->SaveGuidance(guidance);
    const auto currentStreet = c_.currentStreet;
    const auto nextStreet = c_.nextStreet;
    router_->UpdateGuidance(c_, nullptr, at.x, at.y, c_.TrustedCourse(), distance);
    if (router_->Guidance().currentStep >= 0) ShowAt(FromChart(router_->Guidance().projectedPoint));
    router_->RestoreGuidance(guidance);
    c_.currentStreet = currentStreet;
    c_.nextStreet = nextStreet;
}

bool FixPassRun::DeadReckoned() {
    const GeoPoint predicted = Position().predicted;
    IntPoint screen;
    c_.GeoToScreen(predicted.latitude, predicted.longitude, screen);
    routing_ = RoutingChart();
    if (routing_ != nullptr) SnapDeadReckoned();
    c_.navigation.prompt = c_.navigation.savedPrompt;
    bool centred = false;
    const NavPosition p = Position();
    if (c_.followGps && p.fixTick - p.previousFixTick > c_.lastRedrawTime.load()) {
        c_.CenterOnVehicle(p.displayed);
        centred = true;
    }
    return Finish(screen != c_.vehicleScreenPoint || centred);
}

void FixPassRun::NoteAttempt(RouteTrigger trigger, i32 candidate, bool found) {
    if (pass_.attemptCount >= pass_.attempts.size()) return;
    RouteAttempt& attempt = pass_.attempts[pass_.attemptCount++];
    attempt.trigger = trigger;
    attempt.candidate = candidate;
    attempt.found = found;
    const ScopedPresentationLock lock(*routing_);
    if (!lock.held()) return;
    attempt.steps = router_->RouteStepCount();
    attempt.metres = found ? router_->Guidance().distanceToFinish : 0;
}

void FixPassRun::FollowRoute() {
    const f64 distance = SearchDistance();
    const NavPosition p = Position();
    const DoublePoint predicted = InChart(p.predicted);
    if (!c_.GetRouteStart(nullptr)) {
        // A finish without a start: the route starts here.
        routeNeeded_ = true;
        Reroute(predicted, distance);
        return;
    }
    GeoPoint followed = p.predicted;
    if (p.previousSpeed <= kStandingSpeed && p.speed <= kStandingSpeed &&
        (p.stop.latitude != 0.0 || p.stop.longitude != 0.0) && !RouteTypeOf(c_).Pedestrian()) {
        // Standing, the receiver's drift must not move the vehicle along the route.
        if (FixDistanceMetres(p.stop, p.fix, p.fix.latitude) >= kStopDriftMetres) {
            const ScopedLock lock(c_.PositionLock());
            if (lock.held()) c_.navigation.position.stop = c_.navigation.position.fix;
        } else {
            followed = p.stop;
        }
    }
    const DoublePoint at = InChart(followed);
    i32 previousStep = 0;
    i32 newStep = 0;
    i32 current = -1;
    {
        const ScopedPresentationLock lock(*routing_);
        if (!lock.held()) return;
        previousStep = StepLine(*router_, router_->Guidance().currentStep);
        router_->UpdateGuidance(c_, nullptr, at.x, at.y, c_.TrustedCourse(), distance);
        const GuidanceState& guidance = router_->Guidance();
        current = guidance.currentStep;
        newStep = StepLine(*router_, current);
        if (current >= 0) {
            ShowAt(FromChart(guidance.projectedPoint));
            routeCourse_ = guidance.routeHeading;
        }
    }
    if (newStep == previousStep) {
        c_.DetectSlowMovement();
    } else {
        c_.OnEdgeTransit(previousStep, newStep, 1);
        if (newStep == 0) {
            c_.ClearSlowMovement();
        } else {
            const ScopedLock lock(c_.PositionLock());
            if (lock.held() && c_.navigation.slowMovement) {
                c_.navigation.slowMovementEdge = -newStep;
                c_.navigation.slowMovementCount = 1;
                (*c_.navigation.slowMovement)[0] = {0.0f, c_.navigation.position.fixTick};
                c_.navigation.slowMovementStart = c_.navigation.position.fix;
                c_.navigation.slowMovementChart = routing_;
            }
        }
    }
    routeNeeded_ = current < 0;
    Reroute(predicted, distance);
}

void FixPassRun::CalculateFromPosition(RouteTrigger trigger) {
    StepPair before{};
    {
        const ScopedPresentationLock lock(*routing_);
        if (lock.held()) before = StepsAround(*router_);
    }
    const GeoPoint shown = Position().displayed;
    c_.SetRouteStart(shown.latitude, shown.longitude, routeCourse_);
    c_.DrawMessage(nullptr, c_.GetSeekingText());
    const bool found = c_.CalculateRouteToFinish(routeCourse_ != kNoHeading);
    if (!found) {
        c_.navigation.routeFailureTick = c_.GetTickCount();
    } else {
        bool renewed = true;
        {
            const ScopedPresentationLock lock(*routing_);
            if (lock.held()) renewed = FirstSteps(*router_) != before;
        }
        if (renewed) c_.OnNewRoute();
    }
    NoteAttempt(trigger, 0, found);
}

bool FixPassRun::TryCandidate(i32 index, DoublePoint point) {
    bool found = false;
    bool renewed = false;
    {
        const ScopedPresentationLock lock(*routing_);
        if (!lock.held()) return false;
        SavedRoute saved;
        // Without room for the copy no route could be put back after a failed try: the route
        // in force stays.
        if (!router_->SaveRoute(saved)) return false;
        const GeoPoint savedStart = c_.navigation.routeStart;
        const f64 savedCourse = c_.navigation.startCourse;
        const StepPair before = StepsAround(*router_);
        const GeoPoint start = FromChart(point);
        ShowAt(start);
        c_.SetRouteStart(start.latitude, start.longitude, routeCourse_);
        c_.DrawMessage(nullptr, c_.GetSeekingText());
        found = c_.CalculateRouteToFinish(true);
        if (found) {
            renewed = FirstSteps(*router_) != before;
        } else {
            router_->RestoreRoute(saved);
            c_.navigation.routeStart = savedStart;
            c_.navigation.startCourse = savedCourse;
            c_.navigation.routeRedraw = true;
        }
    }
    if (found) {
        if (renewed) c_.OnNewRoute();
    } else {
        const NavPosition p = Position();
        ShowAt(p.predicted);
        routeCourse_ = p.course;
    }
    NoteAttempt(RouteTrigger::kCandidate, index, found);
    return !found;
}

void FixPassRun::Reroute(DoublePoint predicted, f64 distance) {
    const bool requested = c_.navigation.routeCalculationRequested;
    if (!routeNeeded_ && !requested) return;
    const u32 now = c_.GetTickCount();
    if (c_.navigation.routeFailureTick &&
        now - *c_.navigation.routeFailureTick <= kFailureHoldMilliseconds) {
        pass_.routeHeld = true;
        return;
    }
    const f64 reach = distance * FastSqrt(0.5);
    std::array<u32, kMaxRerouteCandidates> edges{};
    std::array<DoublePoint, kMaxRerouteCandidates> points{};
    std::array<i32, kMaxRerouteCandidates> offsets{};
    std::array<f64, kMaxRerouteCandidates> headings{};
    std::array<u8, kMaxRerouteCandidates> directions{};
    i32 count = 0;
    const NavPosition p = Position();
    if (!requested && p.speed > c_.courseTrustSpeed) {
        const ScopedPresentationLock lock(*routing_);
        if (lock.held()) {
            count = CollectMatchCandidates(*routing_, predicted.x, predicted.y,
                                           kMaxRerouteCandidates, edges, points, offsets, headings,
                                           reach, &router_->LineBoxes());
            for (i32 i = 0; i < count; ++i)
                directions[i] = router_->DirectionCode(edges[i]);
        }
    }
    c_.navigation.routeFailureTick.reset();
    if (requested || (count == 0 && c_.navigation.vehiclePositionTaken == 0)) {
        CalculateFromPosition(requested ? RouteTrigger::kRequest : RouteTrigger::kPosition);
    }
    const f64 course = p.course;
    for (i32 i = 0; i < count; ++i) {
        if (course != kNoHeading && !ReroutingHeadingFits(course, headings[i], directions[i])) {
            continue;
        }
        if (!TryCandidate(i, points[i])) break;
    }
}

void FixPassRun::AllowPrompts() {
    const NavPosition p = Position();
    if (routing_ == nullptr || routeCourse_ == kNoHeading || p.course == kNoHeading) return;
    const ScopedPresentationLock lock(*routing_);
    if (!lock.held() || router_->Guidance().onRoute) return;
    const f64 difference = std::abs(WrapAngles(routeCourse_, p.course, 180.0));
    if (difference < c_.straightAngle) {
        router_->SetOnRoute(true);
    } else if (p.displayed.latitude == p.predicted.latitude &&
               p.displayed.longitude == p.predicted.longitude) {
        routeCourse_ = p.course;
    }
}

void FixPassRun::CentreView() {
    c_.CenterOnVehicle(Position().displayed);
}

void FixPassRun::FollowView(IntPoint screen) {
    const NavPosition p = Position();
    bool centre = p.fixTick - p.previousFixTick > c_.lastRedrawTime.load() ||
                  p.fixTick - c_.lastCentringTick > kCentringMilliseconds;
    if (!centre) {
        IntPoint shown = screen;
        if (c_.IsPerspective()) PerspectiveProjectInt(shown.x, shown.y, shown.x, shown.y);
        const ViewRect view = c_.GetViewRect();
        const f64 width = static_cast<f64>(view.right) - view.left;
        const f64 height = static_cast<f64>(view.bottom) - view.top;
        const f64 side = width / (c_.IsPerspective() ? 3.0 : 6.0);
        const f64 above = height / (c_.courseUp ? 2.0 : 6.0);
        const f64 below = height / 6.0;
        centre = shown.x < view.left + side || shown.x > view.right - side ||
                 shown.y < view.top + above || shown.y > view.bottom - below;
    }
    if (centre) CentreView();
    if (!c_.courseUp) {
        c_.RequestRotation(screen.x, screen.y, 0.0);
    } else if (p.speed > c_.courseTrustSpeed && routeCourse_ != kNoHeading) {
        const f64 target = routeCourse_ * kRadiansPerDegree;
        const f64 turn = WrapAngles(target, c_.Projection().RotationRad(), std::numbers::pi);
        if (std::abs(turn) > kTurnStep) c_.RequestRotation(screen.x, screen.y, target);
    }
    if (!centre) return;
    c_.lastCentringTick = p.fixTick;
    if (!c_.autoZoom) return;
    const f64 speed = p.speed <= kStandingSpeed ? 0.0 : std::min(p.speed, kMaxAutoZoomSpeed);
    const f64 before = c_.GetScale();
    c_.SetScale(AutoZoomScale(c_.autoZoomLevel, speed, c_.autoZoomSpeed, before));
    c_.autoZoomSpeed = speed;
    if (c_.GetScale() != before) CentreView();
}

bool FixPassRun::Real() {
    routeCourse_ = Position().course;
    routing_ = RoutingChart();
    c_.OnTrackPoint();
    if (!c_.GetRouteFinish(nullptr)) {
        c_.navigation.savedPrompt = {};
        pass_.matchedEdge = static_cast<i32>(c_.ChooseRoadEdge(routing_));
    } else if (routing_ != nullptr) {
        c_.navigation.savedPrompt = {};
        FollowRoute();
        const ScopedPresentationLock lock(*routing_);
        if (lock.held()) c_.AnnounceNextManeuver(*routing_);
        c_.navigation.savedPrompt = c_.navigation.prompt;
    }
    // The first real fix only takes the position, and following waits for the vehicle to be
    // drawn.
    u8 taken = 0;
    if (c_.navigation.vehiclePositionTaken.compare_exchange_strong(taken, 1) || taken == 1) {
        return Finish(true);
    }
    IntPoint screen;
    const GeoPoint shown = Position().displayed;
    c_.GeoToScreen(shown.latitude, shown.longitude, screen);
    AllowPrompts();
    if (c_.followGps) {
        // Following moves the view on every fix: none of it goes into the history.
        const bool recording = c_.recordHistory;
        c_.recordHistory = false;
        FollowView(screen);
        c_.recordHistory = recording;
    }
    return Finish(true);
}

bool FixPassRun::TakeQuality(const GpsFix& fix) {
    NavPosition& position = c_.navigation.position;
    const bool changed = fix.quality != position.quality;
    position.quality = fix.quality;
    position.fixTick = c_.GetTickCount();
    return changed;
}

void FixPassRun::TakePosition(const AnnouncedFix& taken) {
    NavPosition& position = c_.navigation.position;
    const GpsFix& fix = taken.fix;
    position.quality = fix.quality;
    if (taken.flag == NewFix::kReal) {
        position.course = fix.course;
        position.previousFixTick = position.fixTick;
        position.fixTick = fix.receiveTick;
        position.previousSpeed = position.speed;
        position.speed = fix.speed;
        position.fix = {fix.latitude, fix.longitude};
        if (c_.coverage.current >= 0 && ++c_.atlasFixCount % 10 == 0)
            ChooseAtlasMap(c_.coverage, fix.latitude, fix.longitude);
        if (position.previousSpeed > kStandingSpeed && position.speed <= kStandingSpeed)
            position.stop = position.fix;
    }
    c_.PredictPosition(fix.latitude, fix.longitude, kPredictionMilliseconds,
                       position.predicted.latitude, position.predicted.longitude);
    position.displayed = position.predicted;
    taken_ = position;
}

bool FixPassRun::Run() {
    const NewFix announced = c_.navigation.fix.Flag();
    if (announced == NewFix::kNone) return false;
    if (c_.navigation.mapSwitching) {
        c_.navigation.fix.ClearFlag(announced);
        return false;
    }
    const ScopedLock view(c_.ViewLock());
    if (!view.held()) return false;
    // The shell swaps the documents under the view lock: a switch that began while this pass
    // waited for the lock drops the fix too, before any cell of the old map is touched.
    if (c_.navigation.mapSwitching) {
        c_.navigation.fix.ClearFlag(announced);
        return false;
    }
    AnnouncedFix taken;
    bool qualityChanged = false;
    {
        const ScopedLock position(c_.PositionLock());
        if (!position.held()) return false;
        // The flag is read with the fix it announces only now that the locks are held: a real
        // fix that came while the pass waited for them is taken as real, not dead-reckoned.
        taken = c_.navigation.fix.Take();
        if (taken.flag == NewFix::kNone) return false;
        if (HasPosition(taken.fix)) {
            TakePosition(taken);
        } else {
            qualityChanged = TakeQuality(taken.fix);
        }
    }
    if (!HasPosition(taken.fix)) {
        c_.navigation.fix.ClearFlag(taken.flag);
        c_.OnTrackPoint();
        return qualityChanged;
    }
    pass_.kind = taken.flag;
    return taken.flag == NewFix::kDeadReckoned ? DeadReckoned() : Real();
}

}  // namespace

bool jDrawContext::ProcessFix() {
    return FixPassRun(*this).Run();
}

}  // namespace mv
