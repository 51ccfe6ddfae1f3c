#include "cellwriter/grid_cell.h"

namespace mv::cellwriter {

CellContents MakeGridCell() {
    CellContents cell;
    cell.projection = kProjectionCodeGrid;
    cell.originLatitude = 0.5;
    cell.secondParameter = 0.6;
    cell.scale = 25000.0;
    cell.gridSpans = {1000.0, 1.0, 2000.0, 1.0};
    cell.bounds = {-2000.0, -1000.0, 4000.0, 2000.0};
    const std::vector<IntPoint> points{{0, 0}, {2000, 0}, {0, 1000}, {-500, -250}, {0, 100000}};
    cell.points = points;
    cell.lines = std::vector<CellLine>{{{points[0], points[1], points[2], points[3]}, std::nullopt},
                                       {{}, std::nullopt}};
    cell.objects = {CellObject{1651, 0, {}}};
    cell.features.emplace();
    for (u32 i = 1; i <= points.size(); ++i) {
        cell.features->push_back({1, GeoRef(i, kRefPoint)});
    }
    return cell;
}

}  // namespace mv::cellwriter
