#include <gtest/gtest.h>

#include <string>

#include "mapmaker/map_cells.h"
#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

// A square field `side` degrees of latitude high and as wide on the ground, at 47 degrees north.
MapFeature Field(f64 side) {
    const f64 wide = side / 0.682;  // cos 47
    MapFeature field;
    field.portrayal = {kClassArea, Group::Land, 0, 0, 0, true, u"#rBDD6A8"};
    field.shape = Shape::Area;
    field.parts = {{{47.0, 9.5},
                    {47.0, 9.5 + wide},
                    {47.0 + side, 9.5 + wide},
                    {47.0 + side, 9.5},
                    {47.0, 9.5}}};
    return field;
}

// A road along the parallel that swings 30 m north and back every 100 m, for 2 km.
MapFeature SwingingRoad() {
    MapFeature road;
    road.portrayal = {kClassLine, Group::Lines, 0, 0, 0, true, u"#rFFE4A8 w130"};
    road.shape = Shape::Line;
    std::vector<Position>& points = road.parts.emplace_back();
    for (int i = 0; i <= 20; ++i)
        points.push_back({47.0 + (i % 2 == 0 ? 0.0 : 0.00027), 9.5 + 0.00131 * i});
    return road;
}

// The points of each line of the cell, rings included.
std::vector<std::size_t> LinePoints(const CellPlan& cell) {
    std::vector<std::size_t> counts;
    for (const cellwriter::CellLine& line : *cell.contents.lines)
        counts.push_back(line.points.size());
    return counts;
}

// Above the overview's scales the country's cell shows the same features with what a pixel
// there cannot show left out: the swings of a road smaller than a pixel, and fields of a few
// pixels (10 ha); a field of 50 ha stays.
TEST(OverviewCells, TheCountrysCellLeavesOutWhatItsPixelsCannotShow) {
    const std::vector<MapFeature> features = {Field(0.0032), Field(0.0064), SwingingRoad()};
    const std::vector<CellPlan> cells = PlanOverviewCells(features, CellSettings{});
    ASSERT_EQ(cells.size(), 2u);
    const CellPlan& overview = cells[0];
    const CellPlan& country = cells[1];
    EXPECT_EQ(overview.member, "overview");
    EXPECT_EQ(overview.minScale, 100000);
    EXPECT_EQ(overview.maxScale, 200000);
    EXPECT_EQ(country.member, "country");
    EXPECT_EQ(country.minScale, 200000);
    EXPECT_EQ(country.maxScale, 0);

    EXPECT_EQ(overview.contents.objects.size(), 3u);
    EXPECT_EQ(country.contents.objects.size(), 2u);
    // The two fields' rings and the road in the overview; the larger ring and the road's two
    // ends in the country's cell.
    EXPECT_EQ(LinePoints(overview), (std::vector<std::size_t>{5, 5, 21}));
    EXPECT_EQ(LinePoints(country), (std::vector<std::size_t>{5, 2}));
}

}  // namespace
}  // namespace mv::mapmaker
