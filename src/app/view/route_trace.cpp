#include "app/view/route_trace.h"

#include <cstdio>

#include "app/shell/trace.h"
#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/scoped_presentation_lock.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv {

void TraceRouteResult(jDrawContext& context, bool found) {
    if (!TraceOn()) return;
    jCtxChart* chart = found ? context.GetLoadedRoutingChart() : nullptr;
    const jRouter* router = chart != nullptr ? chart->router.get() : nullptr;
    auto* presentation =
        chart != nullptr ? dynamic_cast<jPresInform*>(chart->presentation.get()) : nullptr;
    if (router == nullptr || presentation == nullptr) {
        Trace("route failed");
        return;
    }
    // The GPS thread may be routing at the same time: steps and length are read as one.
    const ScopedPresentationLock lock(*chart);
    if (!lock.held()) return;
    // The route's length is that of its polyline, which building it measures.
    i32 points = 0;
    presentation->GetRoutePolyline(points);
    char line[96];
    std::snprintf(line, sizeof line, "route found steps %d length %.0f", router->RouteStepCount(),
                  RouteView(*router).RouteLength() * router->MetresPerUnit());
    Trace(line);
}

void TraceRouteRequested() {
    Trace("route requested");
}

}  // namespace mv
