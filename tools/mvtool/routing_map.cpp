#include "routing_map.h"

#include <cstdio>

#include "core/map/ctx_chart.h"
#include "core/route/router.h"
#include "platform/text.h"

namespace mv::tool {

jCtxChart* LoadRoutingMap(ToolContext& context, const std::string& path) {
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(path)); result != 0) {
        std::fprintf(stderr, "mvtool: cannot open %s (result %d)\n", path.c_str(), result);
        return nullptr;
    }
    jCtxChart* chart = context.LoadRoutingChart();
    const jRouter* router = chart != nullptr ? context.GetChartRouter(*chart) : nullptr;
    if (router == nullptr || !router->HasGraph()) {
        std::fprintf(stderr, "mvtool: %s has no road graph\n", path.c_str());
        return nullptr;
    }
    return chart;
}

}  // namespace mv::tool
