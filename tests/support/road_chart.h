#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "core/map/cells/chart.h"
#include "support/temp_dir.h"

namespace mv::test {

// West W (0,0) to the junction J (1000,0), on to the east E (2000,0), and from J down the
// plane's y axis to S (1000,1000): with y growing downwards, S lies south of J. Lines 1 and 2
// are one road at 50 km/h ("Main"), line 3 another at 25 km/h ("Side").
inline cellwriter::RoadCell TJunctionCell() {
    using cellwriter::GeoRef;
    cellwriter::RoadCell cell;
    const u32 west = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 east = cell.AddLine({{1000, 0}, {2000, 0}});
    const u32 south = cell.AddLine({{1000, 0}, {1000, 1000}});
    cell.AddRoad({GeoRef(west, cellwriter::kRefLine), GeoRef(east, cellwriter::kRefLine)}, 1, 50,
                 false, u"Main");
    cell.AddRoad({GeoRef(south, cellwriter::kRefLine)}, 1, 25, false, u"Side");
    return cell;
}

// A routing cell of the road-cell writer, loaded as a chart through a file.
inline std::unique_ptr<jChart> LoadRoadCell(const cellwriter::RoadCell& cell) {
    const TempDir folder;
    const auto path = folder.path() / "roads.cell";
    EXPECT_TRUE(cellwriter::WriteCellFile(path, cell.Contents()));
    auto chart = std::make_unique<jChart>();
    EXPECT_EQ(chart->LoadFile(path), kChartLoaded);
    return chart;
}

}  // namespace mv::test
