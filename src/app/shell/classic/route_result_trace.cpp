#include "app/shell/classic/route_result_trace.h"

#include <cstdio>

#include "app/shell/trace.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv::classic {

void TraceGuidanceRoute(const jRouter* router) {
    if (!TraceOn()) return;
    if (router == nullptr) {
        Trace("route failed");
        return;
    }
    const RouteView route(*router);
    char line[96];
    std::snprintf(line, sizeof line, "route found steps %zu length %.0f", route.Steps().size(),
                  route.RouteLength() * router->MetresPerUnit());
    Trace(line);
}

}  // namespace mv::classic
