// Route following: places a position on the route's current step or the one after it, and
// renews the distance and time to the finish and the street texts.
#include "core/route/route_following.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/map/cells/chart.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/router.h"

namespace mv {
namespace {

constexpr f64 kMoveOnAngle = 30.0;

// The position lies within `tolerance` of the line's box on every side.
bool LineQualifies(const ChartLine& line, f64 x, f64 y, f64 tolerance) {
    if (GetLinePointCount(line) == 0) return false;
    IntPoint min, max;
    LineBounds(line, min, max);
    return x >= min.x - tolerance && x <= max.x + tolerance && y >= min.y - tolerance &&
           y <= max.y + tolerance;
}

}  // namespace

f64 WalkedLength(const ChartLine& line, i32 segment, DoublePoint point) {
    const u32 count = GetLinePointCount(line);
    if (count == 0) return 0.0;
    const u32 last = std::min<u32>(static_cast<u32>(std::max(segment, 0)), count - 1);
    f64 walked = 0.0;
    for (u32 k = 0; k < last; ++k)
        walked += IntPointDistance(GetLinePoint(line, k), GetLinePoint(line, k + 1));
    const DoublePoint start = AsDouble(GetLinePoint(line, last));
    return walked + std::sqrt(DistanceSquared(start, point));
}

void CopyStreetName(std::u16string_view name, std::span<char16_t> text) {
    if (text.empty()) return;
    if (const std::size_t cut = name.find(u" ("); cut != std::u16string_view::npos) {
        name = name.substr(0, cut);
    }
    const std::size_t length = std::min(name.size(), std::min<std::size_t>(text.size() - 1, 127));
    std::copy_n(name.begin(), length, text.begin());
    text[length] = u'\0';
}

f64 SegmentHeading(DoublePoint from, DoublePoint to) {
    if (from.x == to.x && from.y == to.y) return 0.0;
    return FastAtan2(to.x - from.x, from.y - to.y) * kDegreesPerRadian;
}

bool ProjectOnRouteEdge(f64 x, f64 y, f64 course, f64& bestSquared, i32 stepSign,
                        const ChartLine& line, DoublePoint& point, f64& heading, i32& segment,
                        f64 reverseCourse) {
    const u32 count = GetLinePointCount(line);
    bool found = false;
    for (u32 k = 0; k + 1 < count; ++k) {
        const DoublePoint p = AsDouble(GetLinePoint(line, k));
        const DoublePoint q = AsDouble(GetLinePoint(line, k + 1));
        const f64 lengthSquared = DistanceSquared(p, q);
        const f64 t = lengthSquared == 0.0
                          ? 0.0
                          : ((p.y - y) * (p.y - q.y) + (p.x - x) * (p.x - q.x)) / lengthSquared;
        const DoublePoint nearest = t <= 0.0 ? p
                                    : t >= 1.0
                                        ? q
                                        : DoublePoint{p.x - t * (p.x - q.x), p.y - t * (p.y - q.y)};
        const f64 d = DistanceSquared(nearest, {x, y});
        if (d >= bestSquared) continue;
        const f64 segmentHeading = stepSign > 0 ? SegmentHeading(q, p) : SegmentHeading(p, q);
        if (course != kNoHeading &&
            std::abs(WrapAngles(course, segmentHeading, 180.0)) > reverseCourse) {
            continue;
        }
        bestSquared = d;
        point = nearest;
        heading = segmentHeading;
        segment = static_cast<i32>(k);
        found = true;
    }
    return found;
}

f64 jRouter::MetresPerUnit() const {
    const jGeo* geo = chart_ != nullptr ? chart_->Geo() : nullptr;
    if (geo == nullptr || geo->UnitsPerMm() <= 0.0) return 0.0;
    return geo->Scale() / (geo->UnitsPerMm() * 1000.0);
}

f64 jRouter::StepSpeed(const jContext& context, i32 step) const {
    const RouteStep& route = routeSteps_[step];
    // The steps of a route along one line have no edge: the line's own class counts.
    const u32 line = static_cast<u32>(std::abs(route.line));
    const u32 speedClass = route.edge != 0     ? Edge(route.edge).SpeedClass()
                           : line < lineCount_ ? ForwardSpeedClass(line)
                                               : 0;
    if (speedClass != 0 && speedClass <= kMaxSpeedClass) return speedClass * kMetresPerSecondPerKmh;
    const f64 divisor = context.speedDivisor > 0.0 ? context.speedDivisor : 1.0;
    return context.defaultSpeed / divisor;
}

i32 jRouter::StepLineLength(i32 step) {
    return GetLineLength(static_cast<u32>(std::abs(routeSteps_[step].line)));
}

std::u16string_view jRouter::StreetOfStep(i32 step) const {
    if (chart_ == nullptr || step < 0 || step >= routeStepCount_) return {};
    return StreetOfLine(static_cast<u32>(std::abs(routeSteps_[step].line)));
}

std::u16string_view jRouter::StreetOfLine(u32 line) const {
    if (chart_ == nullptr || line >= lineCount_) return {};
    const u32 feature = FeatureOf(line);
    if (feature == 0 || feature >= chart_->FeatureCount()) return {};
    const auto object = GetFeatureObject(chart_->GetFeature(feature));
    return object ? chart_->ObjectName(*object) : std::u16string_view{};
}

i32 jRouter::ResetGuidance() {
    guidance_ = GuidanceState{};
    return -1;
}

void jRouter::LocateOnRoute(f64 x, f64 y, f64 course, f64 tolerance) {
    GuidanceState& state = guidance_;
    if (routeStepCount_ < 2 || chart_ == nullptr) {
        state.currentStep = -1;
        state.onRoute = false;
        return;
    }
    const auto lineOf = [&](i32 step) {
        return chart_->GetLine(static_cast<u32>(std::abs(routeSteps_[step].line)));
    };
    const auto project = [&](i32 step, f64& best, DoublePoint& point, f64& heading, i32& segment) {
        const ChartLine line = lineOf(step);
        return LineQualifies(line, x, y, tolerance) &&
               ProjectOnRouteEdge(x, y, course, best, routeSteps_[step].line, line, point, heading,
                                  segment);
    };
    const auto store = [&](i32 step, DoublePoint point, f64 heading, i32 segment) {
        state.currentStep = step;
        state.projectedPoint = point;
        state.routeHeading = heading;
        state.segment = segment;
    };
    const i32 c = state.currentStep < routeStepCount_ ? state.currentStep : -1;
    if (c >= 0) {
        f64 best = tolerance * tolerance;
        DoublePoint point;
        f64 heading = 0.0;
        i32 segment = 0;
        if (project(c, best, point, heading, segment)) {
            store(c, point, heading, segment);
            if (c == 0) return;
            f64 nextBest = best;
            DoublePoint nextPoint;
            f64 nextHeading = 0.0;
            i32 nextSegment = 0;
            if (project(c - 1, nextBest, nextPoint, nextHeading, nextSegment)) {
                const bool moveOn =
                    course == kNoHeading ||
                    std::abs(WrapAngles(nextHeading, heading, 180.0)) < kMoveOnAngle ||
                    std::abs(WrapAngles(course, nextHeading, 180.0)) <
                        std::abs(WrapAngles(course, heading, 180.0));
                if (moveOn) {
                    store(c - 1, nextPoint, nextHeading, nextSegment);
                    state.onRoute = false;
                }
            }
            return;
        }
    }
    // Lost: the steps not yet passed, from the finish back.
    state.currentStep = -1;
    state.onRoute = false;
    if (c == 0) return;
    const i32 last = c < 0 ? routeStepCount_ - 1 : c;
    f64 best = tolerance * tolerance;
    for (i32 step = 0; step <= last; ++step) {
        DoublePoint point;
        f64 heading = 0.0;
        i32 segment = 0;
        if (project(step, best, point, heading, segment)) store(step, point, heading, segment);
    }
}

bool jRouter::UpdateGuidance(jCtxChart& chart, f64 x, f64 y, f64 course, f64 tolerance) {
    jContext* context = chart.Context();
    if (context == nullptr) return false;
    return UpdateGuidance(*context, chart.presentation.get(), x, y, course, tolerance);
}

bool jRouter::UpdateGuidance(jContext& context, jPresentation* lock, f64 x, f64 y, f64 course,
                             f64 tolerance) {
    if (lock != nullptr && !lock->Lock(true)) return false;
    const i32 previous = guidance_.currentStep;
    LocateOnRoute(x, y, course, tolerance);
    const i32 current = guidance_.currentStep;
    if (current < 0) {
        context.currentStreet[0] = u'\0';
        context.nextStreet[0] = u'\0';
        ResetGuidance();
    } else {
        if (current != previous) {
            CopyStreetName(StreetOfStep(current), context.currentStreet);
            guidance_.onRoute = false;
        }
        UpdateJunctions(context, previous);
        UpdateDistanceToFinish(context);
    }
    if (lock != nullptr) lock->Lock(false);
    return true;
}

void jRouter::UpdateDistanceToFinish(const jContext& context) {
    GuidanceState& state = guidance_;
    const i32 current = state.currentStep;
    const ChartLine line = chart_->GetLine(static_cast<u32>(std::abs(routeSteps_[current].line)));
    const f64 walked = WalkedLength(line, state.segment, state.projectedPoint);
    const f64 metresPerUnit = MetresPerUnit();
    const f64 speed = StepSpeed(context, current);
    const auto seconds = [&](f64 metres) { return speed > 0.0 ? metres / speed : 0.0; };
    if (state.junctionCount == 0) {
        const f64 metres = std::abs(walked - finishPosition_) * metresPerUnit;
        state.distanceToFinish = RoundToInt(metres);
        state.timeToFinish = RoundToInt(seconds(metres));
        return;
    }
    const f64 rest = routeSteps_[current].line > 0 ? walked : StepLineLength(current) - walked;
    const f64 metres = std::max(rest, 0.0) * metresPerUnit;
    state.distanceToFinish = static_cast<i32>(junctions_[0].toFinish) + RoundToInt(metres);
    state.timeToFinish = static_cast<i32>(junctions_[0].timeToFinish) + RoundToInt(seconds(metres));
}

void jRouter::GetNextStreetName(jContext& context) const {
    const i32 m = guidance_.maneuverStep;
    if (m < 0 || m >= routeStepCount_) return;
    std::u16string_view name = StreetOfStep(m > 0 ? m - 1 : 0);
    if (m > 1) {
        const i32 record = guidance_.currentStep - m;
        const bool shortContinuation =
            record >= 0 && record < guidance_.junctionCount && junctions_[record].continuation < 25;
        if (name.empty() || shortContinuation) {
            if (const std::u16string_view after = StreetOfStep(m - 2); !after.empty()) name = after;
        }
    }
    CopyStreetName(name, context.nextStreet);
}

}  // namespace mv
