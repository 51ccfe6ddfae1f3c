// The older edition's cell reader: projection code 2 is its grid system, with the spans after
// the code and the bounds in grid units.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "cellwriter/grid_cell.h"
#include "classic/grid_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_dscu.h"

namespace mv {
namespace {

using cellwriter::CellContents;

TEST(ClassicChartReader, ReadsTheGridSystemAfterItsCode) {
    jChart chart;
    ASSERT_EQ(test::ReadCell(chart, cellwriter::MakeGridCell()), kChartLoaded);
    ASSERT_NE(chart.Geo(), nullptr);
    ASSERT_EQ(chart.Geo()->ProjectionCode(), kProjectionDscu);
    const DscuParameters& p = static_cast<const jGeoDSCU*>(chart.Geo())->Parameters();
    EXPECT_EQ(p.originLatitude, 0.5);
    EXPECT_EQ(p.originLongitude, 0.6);
    EXPECT_EQ(p.yu, 1000.0);
    EXPECT_EQ(p.yd, 1.0);
    EXPECT_EQ(p.xu, 2000.0);
    EXPECT_EQ(p.xd, 1.0);
    EXPECT_EQ(chart.GetScale(), 25000.0);
    EXPECT_EQ(chart.Geo()->DatumName(), "W84");
    EXPECT_EQ(chart.PointCount(), 6u);
    EXPECT_EQ(chart.LineCount(), 3u);
    EXPECT_EQ(chart.FeatureCount(), 6u);

    // The bounds are grid units: (-2000, -1000) to (4000, 2000) is a degree south and west of
    // the origin to two degrees north and east, and northings grow northwards.
    f64 north, west, south, east;
    chart.Geo()->GetBounds(north, west, south, east);
    EXPECT_NEAR(north, 0.5 + 2 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(south, 0.5 - kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(west, 0.6 - kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(east, 0.6 + 2 * kRadiansPerDegree, 1e-12);
}

TEST(ClassicChartReader, RefusesGridSystemsItCannotUse) {
    const f64 inf = std::numeric_limits<f64>::infinity();
    const f64 nan = std::numeric_limits<f64>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(CellContents&)> change;
        u32 result;
    };
    const Case cases[] = {
        {"yu 0", [](auto& c) { c.gridSpans[0] = 0.0; }, kChartUnsupportedProjection},
        {"yd 0", [](auto& c) { c.gridSpans[1] = 0.0; }, kChartUnsupportedProjection},
        {"xu 0", [](auto& c) { c.gridSpans[2] = 0.0; }, kChartUnsupportedProjection},
        {"xd 0", [](auto& c) { c.gridSpans[3] = 0.0; }, kChartUnsupportedProjection},
        {"yd infinite", [inf](auto& c) { c.gridSpans[1] = inf; }, kChartUnsupportedProjection},
        {"xu NaN", [nan](auto& c) { c.gridSpans[2] = nan; }, kChartUnsupportedProjection},
        {"origin NaN", [nan](auto& c) { c.originLatitude = nan; }, kChartUnsupportedProjection},
        {"another code", [](auto& c) { c.projection = 3; }, kChartUnsupportedProjection},
        {"scale 0", [](auto& c) { c.scale = 0.0; }, kChartBadFormat},
        {"NaN bound", [nan](auto& c) { c.bounds[3] = nan; }, kChartBadFormat},
    };
    for (const Case& c : cases) {
        CellContents contents = cellwriter::MakeGridCell();
        c.change(contents);
        jChart chart;
        EXPECT_EQ(test::ReadCell(chart, contents), c.result) << c.what;
        EXPECT_EQ(chart.Geo(), nullptr) << c.what;
        EXPECT_FALSE(chart.IsLoaded()) << c.what;
    }
}

TEST(ClassicChartReader, EveryTruncationOfAGridCellIsAShortRead) {
    const std::vector<u8> bytes = cellwriter::WriteCell(cellwriter::MakeGridCell());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        jChart chart;
        MemoryLoadContext source(std::span(bytes.data(), size));
        EXPECT_EQ(ReadChart(chart, source), kChartShortRead) << size;
    }
}

TEST(ClassicChartReader, StillReadsMercatorCells) {
    CellContents contents = cellwriter::MakeGridCell();
    contents.projection = cellwriter::kProjectionCodeMercator;
    contents.trueScaleLatitude = 0.8;
    contents.unitFactor = 100.0;
    jChart chart;
    ASSERT_EQ(test::ReadCell(chart, contents), kChartLoaded);
    EXPECT_EQ(chart.Geo()->ProjectionCode(), kProjectionMercator);
    EXPECT_EQ(chart.GetGeoParameter(), 100.0);
}

}  // namespace
}  // namespace mv
