// The route polyline of the current edition's routing presentation, kept while the route stays.
#include "core/route/route_shape.h"

#include <algorithm>
#include <new>

#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"
#include "core/route/route_view.h"

namespace mv {

i32 jPresInform::GetEdgePiece(i32 line, i32 position, IntPoint junction, std::span<IntPoint> out) {
    return RouteEdgePiece(Chart(), line, position, junction, out);
}

void jPresInform::UseRoutePolyline(i32& count,
                                   const std::function<bool(std::span<const IntPoint>)>& use) {
    jCtxChart& chart = Chart();
    jContext* context = chart.Context();
    jRouter* router = context != nullptr ? context->GetChartRouter(chart) : chart.router.get();
    if (router == nullptr) return;
    if (!Lock(true)) {
        count = -3;
        return;
    }
    const RouteView route(*router);
    const std::span<const RouteStep> steps = route.Steps();
    const std::size_t n = steps.size();
    if (n < 2) {
        count = -2;
        Lock(false);
        return;
    }
    if (!CachedPolylineIsCurrent(*router)) {
        RoutePolylineCache& cache = polylineCache_;
        cache.router = nullptr;
        try {
            cache.points = MakeRoutePolyline(chart, route);
            cache.steps.assign(steps.begin(), steps.end());
        } catch (const std::bad_alloc&) {
            count = -1;
            Lock(false);
            return;
        }
        cache.length = ExactPolylineLength(cache.points);
        cache.router = router;
        cache.startLine = route.StartLine();
        cache.startPosition = route.StartPosition();
        cache.finishLine = route.FinishLine();
        cache.finishPosition = route.FinishPosition();
    }
    const EngineVector<IntPoint>& points = polylineCache_.points;
    if (use(points)) {
        router->SetRouteLength(polylineCache_.length);
        count = static_cast<i32>(points.size());
    } else {
        count = -1;
    }
    Lock(false);
}

OwnedBlock<IntPoint> jPresInform::GetRoutePolyline(i32& count) {
    OwnedBlock<IntPoint> polyline;
    UseRoutePolyline(count, [&](std::span<const IntPoint> points) {
        if (!polyline.Allocate(static_cast<u32>(points.size()), MV_ALLOC_TAG)) return false;
        std::ranges::copy(points, polyline.begin());
        return true;
    });
    return polyline;
}

bool jPresInform::CachedPolylineIsCurrent(const jRouter& router) const {
    const RoutePolylineCache& cache = polylineCache_;
    const RouteView route(router);
    const std::span<const RouteStep> steps = route.Steps();
    return cache.router == &router && cache.startLine == route.StartLine() &&
           cache.startPosition == route.StartPosition() && cache.finishLine == route.FinishLine() &&
           cache.finishPosition == route.FinishPosition() &&
           std::ranges::equal(cache.steps, steps, [](const RouteStep& a, const RouteStep& b) {
               return a.line == b.line && a.edge == b.edge;
           });
}

}  // namespace mv
