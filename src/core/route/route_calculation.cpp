#include "core/route/route_calculation.h"

#include <cmath>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/match_candidates.h"
#include "core/route/router.h"

namespace mv {
namespace {

// Any distance: an end is matched to its nearest road however far it is.
constexpr f64 kAnyDistance = 1e10;

struct MatchedEnd {
    u32 line = 0;
    DoublePoint point;
    i32 offset = 0;
    f64 heading = 0.0;
};

// An end is matched to its nearest road at any distance within the map: one farther from every
// road than the roads reach across lies on no road of this map, and a route to the nearest would
// be reported as a route to it.
bool MatchEnd(const jChart& chart, const jRouter& router, GeoPoint end, MatchedEnd& matched) {
    DoublePoint plane;
    chart.Geo()->Forward(end.latitude, end.longitude, plane);
    const RoadLineBoxes& lineBoxes = router.LineBoxes();
    if (CollectMatchCandidates(chart, plane.x, plane.y, 1, {&matched.line, 1}, {&matched.point, 1},
                               {&matched.offset, 1}, {&matched.heading, 1}, kAnyDistance,
                               &lineBoxes) != 1) {
        return false;
    }
    const f64 span = lineBoxes.Span();
    return span == 0.0 || std::sqrt(DistanceSquared(plane, matched.point)) <= span;
}

}  // namespace

f64 ArcInCellUnits(const jChart& chart, GeoPoint at, f64 arc) {
    DoublePoint here, north;
    chart.Geo()->Forward(at.latitude, at.longitude, here);
    chart.Geo()->Forward(at.latitude + arc, at.longitude, north);
    return std::abs(north.y - here.y);
}

i32 StartDirection(f64 course, f64 heading) {
    if (course == kNoHeading) return 0;
    const f64 difference = std::abs(WrapAngles(course, heading, 180.0));
    if (difference < 30.0) return 1;
    return difference > 150.0 ? -1 : 0;
}

bool SearchRoute(const jContext& context, const jChart& chart, jRouter& router, GeoPoint start,
                 GeoPoint finish, f64 startCourse, DoublePoint& startPoint) {
    MatchedEnd from, to;
    if (!MatchEnd(chart, router, start, from) || !MatchEnd(chart, router, finish, to)) return false;
    startPoint = from.point;
    const RouteType type = RouteTypeOf(context);
    const i32 direction = StartDirection(startCourse, from.heading);
    const bool attached = router.AttachStart(from.line, from.offset, direction, type) != 0 &&
                          router.AttachFinish(to.line, to.offset) != 0;
    if (!attached) {
        router.ClearTemporaryMarks();
        router.RestoreAttachedEdges();
        router.FreeRouteSteps();
        return false;
    }
    if (const i32 way = from.line == to.line ? router.SameLineWay(direction, type) : 0; way != 0)
        return router.StoreSameLineRoute(way) != 0;
    return router.FindRoute(type) >= 1;
}

bool CalculateRouteOnChart(jContext& context, jCtxChart& chart, GeoPoint start, GeoPoint finish,
                           f64 startCourse) {
    jRouter* router = context.GetChartRouter(chart);
    if (router == nullptr || chart.Geo() == nullptr) return false;
    jPresentation* lock = chart.presentation.get();
    if (lock != nullptr && !lock->Lock(true)) return false;

    DoublePoint startPoint;
    const bool found = SearchRoute(context, chart, *router, start, finish, startCourse, startPoint);
    context.currentStreet[0] = u'\0';
    context.nextStreet[0] = u'\0';
    router->ResetGuidance();
    if (found) {
        router->UpdateGuidance(context, lock, startPoint.x, startPoint.y, startCourse,
                               ArcInCellUnits(chart, start, kStartPlacementArc));
    }
    if (lock != nullptr) lock->Lock(false);
    return found;
}

}  // namespace mv
