#include "routing_cell_load.h"

#include <algorithm>
#include <cstdio>

namespace mv::tool {

jCtxChart* LoadRoutingCell(classic::jWinContext& context, const std::string& path) {
    jCtxChart* chart = context.LoadRoutingChart();
    if (chart != nullptr) return chart;
    // A cell the Catalog marks as the routing cell that still gives no chart failed its check.
    const bool marked = std::ranges::any_of(
        context.catalog.cells, [](const CatalogCell& cell) { return cell.IsRoutingCell(); });
    std::fprintf(stderr,
                 marked ? "mvtool-classic: the routing cell of %s is damaged\n"
                        : "mvtool-classic: %s has no routing cell\n",
                 path.c_str());
    return nullptr;
}

}  // namespace mv::tool
