#include "mapmaker/routing_index.h"

#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"
#include "core/route/router.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {

std::vector<u8> MakeRoutingIndex(const std::vector<u8>& cellBytes, const RoadIndexHeader& header) {
    jChart chart;
    MemoryLoadContext source(cellBytes);
    if (ReadChart(chart, source) != kChartLoaded) {
        throw MapError("the routing cell cannot be read back");
    }
    jRouter router;
    if (!router.BuildGraph(chart, {}, TurnWeights{6, 2, 1})) {
        throw MapError("the road graph cannot be built");
    }
    const std::optional<std::string> index =
        WriteRoadIndex(router, header, RoadIndexKind::ArchiveMember);
    if (!index) throw MapError("the road graph cannot be written");
    return {index->begin(), index->end()};
}

}  // namespace mv::mapmaker
