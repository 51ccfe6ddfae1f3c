// The vehicle's place on the route and the next manoeuvre from there: the nearest route point
// in a direction of travel that fits, the turn at each junction ahead decided by the other roads
// that leave it, and the distances and times to the manoeuvre and to the finish.
#include <cmath>
#include <cstdlib>

#include "classic/draw/pres_inform.h"
#include "classic/gps/gps_context.h"
#include "classic/route/route_lock.h"
#include "core/map/cells/chart.h"
#include "core/map/geometry/rounding.h"
#include "core/route/junction_roads.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"

namespace mv::classic {
namespace {

// A segment more than this many degrees off the heading is not the way of travel.
constexpr f64 kOppositeHeading = 150.0;
// A manoeuvre this many metres or less after the next one is announced with it.
constexpr f64 kFollowingManeuver = 100.0;
constexpr f64 kMetresPerSecondPerKmh = 0.2777777777777778;
// Roads of a junction are counted up to this many in each group.
constexpr std::size_t kGroupSize = 8;
// The cost word's flags: one-way closure, turn restriction, temporary mark.
constexpr u32 kRoadFlags = 0xE0000000u;

struct RoadGroup {
    std::array<i16, kGroupSize> angles{};
    std::size_t count = 0;

    void Add(i16 angle) {
        if (count < kGroupSize) angles[count++] = angle;
    }
};

// The turn of the route at a junction and the other roads that leave it.
struct Junction {
    i32 turn = 0;
    RoadGroup open;
    RoadGroup flagged;
};

Junction ReadJunction(const jRouter& router, i32 step) {
    Junction junction;
    const i32 next = RouteView(router).Steps()[static_cast<std::size_t>(step - 1)].line;
    ForEachJunctionRoad(router, step, [&](const JunctionRoad& road) {
        if (road.line == next) {
            junction.turn = road.angle;
        } else if ((road.edge.CostWord() & kRoadFlags) == 0) {
            junction.open.Add(road.angle);
        } else {
            junction.flagged.Add(road.angle);
        }
    });
    return junction;
}

// The manoeuvre of a junction: `right` or `left` by the turn alone beyond the warn angle, or by
// the one other road turning less sharply; 0 when the junction asks for none.
u32 DecideTurn(i32 turn, const RoadGroup& others, i32 warnAngle, u32 right, u32 left) {
    if (turn < -warnAngle) return left;
    if (turn > warnAngle) return right;
    if (others.count == 1 && std::abs(others.angles[0]) < std::abs(turn))
        return turn >= others.angles[0] ? right : left;
    return 0;
}

u32 DecideJunction(const Junction& junction, i32 warnAngle, u32 shift) {
    if (junction.open.count != 0)
        return DecideTurn(junction.turn, junction.open, warnAngle, kTurnRight << shift,
                          kTurnLeft << shift);
    if (junction.flagged.count != 0)
        return DecideTurn(junction.turn, junction.flagged, warnAngle, kKeepRight << shift,
                          kKeepLeft << shift);
    return 0;
}

// The route as the guidance measures it: lengths in cell units, times in seconds corrected by
// how fast roads are driven against their classes.
class RouteMeasure {
public:
    RouteMeasure(const jContext& context, jRouter& router)
        : router_(router),
          steps_(RouteView(router).Steps()),
          metresPerUnit_(router.MetresPerUnit()),
          drivenSpeed_(context.lengthSum > 0.0 ? context.achievedSpeedSum / context.lengthSum
                                               : 0.0),
          correction_(context.achievedSpeedSum > 0.0
                          ? context.classSpeedSum / context.achievedSpeedSum
                          : 1.0) {}

    f64 MetresPerUnit() const { return metresPerUnit_; }
    f64 Length(i32 step) const { return router_.GetLineLength(Line(step)); }
    f64 Time(f64 length, i32 step) const {
        const f64 speed = Speed(step);
        return speed > 0.0 ? length / speed * metresPerUnit_ * correction_ : 0.0;
    }
    // The part of the finish step up to the finish point.
    f64 FinishPart() const {
        const f64 finish = RouteView(router_).FinishPosition();
        return steps_[0].line < 0 ? finish : Length(0) - finish;
    }

private:
    u32 Line(i32 step) const { return static_cast<u32>(std::abs(steps_[step].line)); }
    f64 Speed(i32 step) const {
        const RouteStep& s = steps_[static_cast<std::size_t>(step)];
        const u32 speedClass = s.edge != 0 ? router_.Edge(s.edge).SpeedClass()
                               : Line(step) < router_.LineCount()
                                   ? router_.ForwardSpeedClass(Line(step))
                                   : 0;
        return speedClass != 0 ? speedClass * kMetresPerSecondPerKmh : drivenSpeed_;
    }

    jRouter& router_;
    std::span<const RouteStep> steps_;
    f64 metresPerUnit_;
    f64 drivenSpeed_;
    f64 correction_;
};

void SetFinish(ManeuverInfo& m) {
    m.kind = kFinishKind;
    m.sideCount = 0;
    m.turnAngle = static_cast<i16>(kNoTurnAngle);
    m.maneuverEdge = -1;
}

}  // namespace

f64 jGPSContext::MatchHeading(jPresInform& presentation, f64 x, f64 y, f64 tol, f64 heading,
                              f64& roadHeading, DoublePoint& point, RouteProgress* progress) {
    const platform::LockGuard lock(RouteLock());
    const jChart* chart = presentation.Router().Chart();
    if (chart == nullptr) return -1.0;
    return FindRoutePosition(presentation.maneuver, *chart, presentation.Router(), x, y, tol,
                             heading, roadHeading, point, progress);
}

f64 jGPSContext::FindRoutePosition(ManeuverInfo& m, const jChart& chart, jRouter& router, f64 x,
                                   f64 y, f64 tol, f64 heading, f64& roadHeading,
                                   DoublePoint& point, RouteProgress* progress) {
    if (progress != nullptr) *progress = {};
    const std::span<const RouteStep> steps = RouteView(router).Steps();
    if (steps.size() < 2) return -1.0;

    f64 best = tol * tol;
    i32 matchedStep = -1;
    i32 segment = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const u32 lineNumber = static_cast<u32>(std::abs(steps[i].line));
        if (lineNumber >= chart.LineCount()) continue;
        const ChartLine line = chart.GetLine(lineNumber);
        if (GetLinePointCount(line) == 0) continue;
        IntPoint min, max;
        LineBounds(line, min, max);
        const f64 reach = std::sqrt(best);
        if (x < min.x - reach || x > max.x + reach || y < min.y - reach || y > max.y + reach)
            continue;
        if (ProjectOnRouteEdge(x, y, heading, best, steps[i].line, line, point, roadHeading,
                               segment, kOppositeHeading)) {
            matchedStep = static_cast<i32>(i);
        }
    }
    if (matchedStep < 0) return -3.0;
    const f64 distance = std::sqrt(best);
    if (progress == nullptr) return distance;
    const i32 edge = steps[static_cast<std::size_t>(matchedStep)].line;
    if (edge == previousRouteEdge) return distance;

    const RouteMeasure measure(*this, router);
    const ChartLine line = chart.GetLine(static_cast<u32>(std::abs(edge)));
    const f64 walked = WalkedLength(line, segment, point);
    const bool alongPoints = edge < 0;
    const bool sameEdgeBothWays = steps.size() == 2 && steps[0].line == -steps[1].line;
    f64 left = alongPoints ? measure.Length(matchedStep) - walked : walked;
    if (matchedStep == 0 || sameEdgeBothWays) {
        left = std::abs(RouteView(router).FinishPosition() - walked);
        m = {};
        SetFinish(m);
    } else if (edge != routeEdge) {
        m = {};
        f64 toManeuver = 0.0;
        f64 timeToManeuver = 0.0;
        i32 at = matchedStep;
        for (; at >= 1; --at) {
            const Junction junction = ReadJunction(router, at);
            const u32 kind = DecideJunction(junction, warnAngle, 0);
            if (kind != 0) {
                m.kind = static_cast<u16>(kind);
                m.turnAngle = static_cast<i16>(junction.turn);
                m.maneuverEdge = steps[static_cast<std::size_t>(at - 1)].line;
                m.sideCount = static_cast<u16>(junction.open.count);
                std::copy_n(junction.open.angles.begin(), junction.open.count,
                            m.sideAngles.begin());
                break;
            }
            toManeuver += measure.Length(at - 1);
            timeToManeuver += measure.Time(measure.Length(at - 1), at - 1);
        }
        m.distanceToManeuver = RoundToInt(toManeuver);
        m.timeToManeuver = timeToManeuver;
        if (m.kind != 0) {
            f64 after = 0.0;
            for (i32 j = at - 1; j >= 1; --j) {
                after += measure.Length(j) * measure.MetresPerUnit();
                if (after > kFollowingManeuver) break;
                const u32 then = DecideJunction(ReadJunction(router, j), warnAngle, kThenShift);
                if (then != 0) {
                    m.kind = static_cast<u16>(m.kind | then);
                    break;
                }
            }
        }
        f64 toFinish = measure.FinishPart();
        f64 secondsToFinish = measure.Time(toFinish, 0);
        for (i32 k = matchedStep - 1; k >= 1; --k) {
            toFinish += measure.Length(k);
            secondsToFinish += measure.Time(measure.Length(k), k);
        }
        m.distanceToFinish = RoundToInt(toFinish);
        m.timeToFinish = secondsToFinish;
        if (m.kind == 0) {
            SetFinish(m);
            m.distanceToManeuver = m.distanceToFinish;
        }
    }

    const f64 perUnit = measure.MetresPerUnit();
    progress->distanceToManeuver = RoundToInt((m.distanceToManeuver + left) * perUnit);
    progress->kind = m.kind;
    progress->maneuverEdge = m.maneuverEdge;
    progress->currentEdge = edge;
    progress->distanceToFinish = RoundToInt((RoundToInt(left) + m.distanceToFinish) * perUnit);
    progress->turnAngle = m.turnAngle;
    progress->sideCount = m.sideCount;
    progress->sideAngles = m.sideAngles.data();
    progress->timeToFinish = RoundToInt(m.timeToFinish + measure.Time(left, matchedStep));
    return distance;
}

}  // namespace mv::classic
