#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "core/map/chart.h"
#include "support/temp_dir.h"

namespace mv::test {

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
