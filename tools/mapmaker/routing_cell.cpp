#include "mapmaker/routing_cell.h"

#include "mapmaker/feature_writer.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {

std::optional<CellPlan> PlanRoutingCell(const std::vector<Road>& roads,
                                        const CellSettings& settings) {
    GeoBox box;
    for (const Road& road : roads) {
        for (const std::vector<Position>& piece : road.pieces)
            box.Extend(BoxOf(piece));
    }
    if (box.Empty()) return std::nullopt;
    const GeoBox extent = RoundedOutward(box);
    const CellFrame frame(settings.projection, extent);
    CellBuilder builder(frame);
    for (const Road& road : roads)
        AddRoad(builder, road);
    if (!builder.HasFeatures()) return std::nullopt;
    if (builder.BodySize() > settings.maxBodySize) {
        throw MapError("the road network is too large for one routing cell");
    }
    return CellPlan{"@", "roads", extent, 0, 0, 0, "", std::move(builder).Finish()};
}

}  // namespace mv::mapmaker
