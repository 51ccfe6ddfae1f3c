// Random and mutated road-graph indexes through the index reader, as the map's own index and as
// the cache, for a small routing cell: the reader must refuse or load a graph whose every node,
// edge and line entry stays in range.
#include <cstddef>
#include <cstdint>
#include <span>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"
#include "core/route/road_index.h"
#include "core/route/router.h"

namespace {

// The T-junction of three lines whose index the corpus holds.
const mv::jChart& RoutingCell() {
    static const mv::jChart* chart = [] {
        using mv::cellwriter::GeoRef;
        using mv::cellwriter::kRefLine;
        mv::cellwriter::RoadCell cell;
        const mv::u32 west = cell.AddLine({{0, 0}, {1000, 0}});
        const mv::u32 east = cell.AddLine({{1000, 0}, {2000, 0}});
        const mv::u32 south = cell.AddLine({{1000, 0}, {1000, 1000}});
        cell.AddRoad({GeoRef(west, kRefLine), GeoRef(east, kRefLine)}, 1, 50);
        cell.AddRoad({GeoRef(south, kRefLine)}, 1, 25);
        static const std::vector<mv::u8> bytes = mv::cellwriter::WriteCell(cell.Contents());
        auto* loaded = new mv::jChart();
        mv::MemoryLoadContext source(bytes);
        mv::ReadChart(*loaded, source);
        return loaded;
    }();
    return *chart;
}

// Follows every edge of every node, as the route search does.
void Walk(const mv::jRouter& router) {
    using namespace mv;
    for (u32 n = 0; n < router.NodeCount() + kExtraNodes; ++n) {
        const ConstRoadNode node = router.Node(n);
        for (u32 i = 0; i < node.EdgeCount(); ++i) {
            const ConstRoadEdge edge = router.Edge(node.FirstEdge() + i);
            volatile u32 cost = router.Node(edge.Target()).Cost() + edge.Cost();
            volatile u8 code = router.DirectionCode(edge.Line());
            (void)cost;
            (void)code;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mv::RoadIndexHeader header{"Town", "Stadt", "(c) us", 3, 2, 10000, 1252};
    // The same bytes as the map's own index and as the cache beside it.
    for (const mv::RoadIndexKind kind :
         {mv::RoadIndexKind::ArchiveMember, mv::RoadIndexKind::CacheFile}) {
        mv::MemoryIndexSource source(std::span<const mv::u8>(data, size));
        mv::jRouter router;
        if (mv::ReadRoadIndex(router, RoutingCell(), header, source, u"*", kind)) Walk(router);
    }
    return 0;
}
