// The road edge under the vehicle while no route is followed: the edge that drives the travel
// statistics and the slow-movement detection.
#include <array>
#include <cmath>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/match_candidates.h"
#include "core/route/nearest_lines.h"
#include "core/route/route_following.h"
#include "core/route/route_records.h"
#include "core/route/router.h"

namespace mv {
namespace {

constexpr f64 kCourseWindow = 30.0;

// The travel along `line` that `course` keeps to within the window: -1 against the point order
// (`against` is the heading that way), 1 along it, 0 neither that the direction code allows.
i32 TravelWithin(f64 course, f64 against, u8 directionCode) {
    const bool backward = directionCode == kAgainstOnly || directionCode == kBothWays;
    const bool forward = directionCode == kAlongOnly || directionCode == kBothWays;
    const f64 along = against <= 0.0 ? against + 180.0 : against - 180.0;
    if (backward && std::abs(WrapAngles(course, against, 180.0)) < kCourseWindow) return -1;
    if (forward && std::abs(WrapAngles(course, along, 180.0)) < kCourseWindow) return 1;
    return 0;
}

}  // namespace

f64 jDrawContext::TrustedCourse() const {
    const std::optional<NavPosition> p = ProcessedPosition();
    if (!p || !(p->speed > courseTrustSpeed) || RouteTypeOf(*this).Pedestrian() ||
        !std::isfinite(p->course)) {
        return kNoHeading;
    }
    return p->course;
}

u32 jDrawContext::ChooseRoadEdge(jCtxChart* chart, EdgeChoice* choice) {
    jRouter* router = chart != nullptr && (chart->flags & jCtxChart::kFlagRoutable) != 0
                          ? GetChartRouter(*chart)
                          : nullptr;
    if (router == nullptr || !router->HasGraph() || chart->Geo() == nullptr) return 0;
    GeoPoint at;
    {
        const ScopedLock lock(PositionLock());
        if (!lock.held()) return 0;
        if (chart != navigation.slowMovementChart) {
            // Edges of another map mean nothing here, nor does a window begun on it.
            navigation.slowMovementCount = 0;
            navigation.matchedEdge = 0;
            navigation.slowMovementChart = chart;
        }
        at = navigation.position.predicted;
    }
    DoublePoint plane;
    chart->Geo()->Forward(at.latitude, at.longitude, plane);
    const f64 distance = MetresInCellUnits(*chart, at, tolerance);
    std::array<u32, kMaxRoadCandidates> lines{};
    std::array<DoublePoint, kMaxRoadCandidates> points{};
    std::array<i32, kMaxRoadCandidates> offsets{};
    const i32 count = CollectMatchCandidates(*chart, plane.x, plane.y, kMaxRoadCandidates, lines,
                                             points, offsets, {}, distance, &router->LineBoxes());

    const f64 course = TrustedCourse();
    const auto project = [&](u32 line, DoublePoint& point, f64& against) {
        f64 bestSquared = distance * distance;
        i32 segment = 0;
        return ProjectOnRouteEdge(plane.x, plane.y, kNoHeading, bestSquared, 1,
                                  chart->GetLine(line), point, against, segment);
    };
    i32 chosen = -1;
    EdgeChoice found;
    if (course == kNoHeading && navigation.matchedEdge > 0) {
        // Standing or crawling, the vehicle stays on its edge while that is near enough.
        for (i32 i = 0; i < count && chosen < 0; ++i) {
            f64 against = 0.0;
            if (lines[i] == static_cast<u32>(navigation.matchedEdge) &&
                project(lines[i], found.point, against))
                chosen = i;
        }
    }
    for (i32 i = 0; i < count && chosen < 0; ++i) {
        f64 against = 0.0;
        if (!project(lines[i], found.point, against)) continue;
        if (course == kNoHeading) {
            chosen = i;
        } else if (const i32 travel =
                       TravelWithin(course, against, router->DirectionCode(lines[i]));
                   travel != 0) {
            found.travel = travel;
            chosen = i;
        }
    }
    if (chosen < 0) {
        navigation.matchedEdge = 0;
        ClearSlowMovement();
        return 0;
    }
    found.line = lines[chosen];
    found.offset = offsets[chosen];
    if (choice != nullptr) *choice = found;

    GeoPoint displayed;
    chart->Geo()->Inverse(found.point.x, found.point.y, displayed);
    {
        const ScopedLock lock(PositionLock());
        if (lock.held()) navigation.position.displayed = displayed;
    }
    const i32 line = static_cast<i32>(found.line);
    if (line == navigation.matchedEdge) {
        DetectSlowMovement();
        return found.line;
    }
    const i32 direction =
        navigation.matchedEdge != 0 ? OnEdgeTransit(navigation.matchedEdge, line, 0) : 0;
    navigation.matchedEdge = line;
    const ScopedLock lock(PositionLock());
    if (lock.held() && navigation.slowMovement && direction != 0) {
        navigation.slowMovementEdge = direction == -1 ? line : -line;
        navigation.slowMovementCount = 1;
        (*navigation.slowMovement)[0] = {0.0f, navigation.position.fixTick};
        navigation.slowMovementStart = navigation.position.fix;
    }
    return found.line;
}

}  // namespace mv
