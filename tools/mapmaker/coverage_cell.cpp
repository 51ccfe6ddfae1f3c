#include "mapmaker/coverage_cell.h"

#include <optional>
#include <vector>

#include "mapmaker/cell_builder.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {

cellwriter::CellContents MakeCoverageCell(const GeoBox& extent, const MapProjection& projection) {
    const CellFrame frame(projection, extent);
    CellBuilder builder(frame);
    const Position corners[] = {{extent.north, extent.west},
                                {extent.north, extent.east},
                                {extent.south, extent.east},
                                {extent.south, extent.west}};
    std::vector<u32> sides;
    for (std::size_t i = 0; i < 4; ++i) {
        const Position side[] = {corners[i], corners[(i + 1) % 4]};
        const std::optional<u32> line = builder.AddLine(side);
        if (!line) throw MapError("the map's extent is too small for a coverage");
        sides.push_back(cellwriter::GeoRef(*line, cellwriter::kRefLine));
    }
    builder.AddFeature(0,
                       cellwriter::GeoRef(builder.AddArea(std::move(sides)), cellwriter::kRefArea));
    return std::move(builder).Finish();
}

}  // namespace mv::mapmaker
