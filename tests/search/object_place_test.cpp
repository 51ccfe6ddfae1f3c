#include "lists/object_place.h"

#include <gtest/gtest.h>

#include "search_fixture.h"

namespace mv {
namespace {

using cellwriter::GeoRef;

TEST(ObjectDisplayPoint, FindsTheMiddleByLengthOrTheBoxCentre) {
    test::SearchMap map;
    auto& lines = *map.cell.lines;
    lines = {{{{0, 0}, {10, 0}}, std::nullopt},
             {{{0, 0}, {0, 3}, {4, 3}}, std::nullopt},
             {{{5, 5}, {5, 5}, {5, 5}}, std::nullopt},  // no length
             {{{0, 0}, {0, 0}, {8, 0}}, std::nullopt},  // a zero-length first segment
             {{{2147483000, 0}, {2147483600, 10}}, std::nullopt},
             {{{0, 0}, {0, 4}}, std::nullopt},  // area side, walked backwards
             {{}, std::nullopt}};
    map.cell.points = std::vector<IntPoint>{{7, 9}};
    map.cell.areas =
        std::vector<std::vector<u32>>{{GeoRef(1, cellwriter::kRefLine),
                                       GeoRef(6, cellwriter::kRefLine | cellwriter::kRefReversed)}};
    map.cell.refLists = std::vector<std::vector<u32>>{
        {GeoRef(5, cellwriter::kRefLine)}, {GeoRef(1, cellwriter::kRefArea)}, {}};
    map.Open();
    const jChart& chart = *map.Chart();
    struct Case {
        u32 geoRef;
        IntPoint point;
    };
    const Case cases[] = {
        {GeoRef(1, cellwriter::kRefPoint), {7, 9}},
        {GeoRef(1, cellwriter::kRefLine), {5, 0}},
        {GeoRef(2, cellwriter::kRefLine), {1, 3}},
        {GeoRef(3, cellwriter::kRefLine), {5, 5}},
        {GeoRef(4, cellwriter::kRefLine), {4, 0}},
        {GeoRef(7, cellwriter::kRefLine), {0, 0}},
        // Area: 10 along the first line, then 4 up from (0, 4): half of 14 is (7, 0).
        {GeoRef(1, cellwriter::kRefArea), {7, 0}},
        // Box centres are summed beyond 32 bits.
        {GeoRef(1, cellwriter::kRefList), {2147483300, 5}},
        {GeoRef(2, cellwriter::kRefList), {5, 2}},
        {GeoRef(3, cellwriter::kRefList), {0, 0}},
        {GeoRef(99, cellwriter::kRefLine), {0, 0}},
        {GeoRef(1, 0), {0, 0}},
    };
    for (const Case& c : cases) {
        const IntPoint point = ObjectDisplayPoint(chart, c.geoRef);
        EXPECT_EQ(point.x, c.point.x) << std::hex << c.geoRef;
        EXPECT_EQ(point.y, c.point.y) << std::hex << c.geoRef;
    }
}

TEST(ExtendExtent, WidensByTheBoxOfTheGeometry) {
    test::SearchMap map;
    map.cell.lines = std::vector<cellwriter::CellLine>{{{{-5, 2}, {10, 8}}, std::nullopt}};
    map.cell.points = std::vector<IntPoint>{{20, -3}};
    map.Open();
    IntPoint min{0, 0}, max{1, 1};
    ExtendExtent(min, max, *map.Chart(), GeoRef(1, cellwriter::kRefLine));
    EXPECT_EQ(min, (IntPoint{-5, 0}));
    EXPECT_EQ(max, (IntPoint{10, 8}));
    ExtendExtent(min, max, *map.Chart(), GeoRef(1, cellwriter::kRefPoint));
    EXPECT_EQ(min, (IntPoint{-5, -3}));
    EXPECT_EQ(max, (IntPoint{20, 8}));
    ExtendExtent(min, max, *map.Chart(), GeoRef(1, 0));
    EXPECT_EQ(max, (IntPoint{20, 8}));
}

}  // namespace
}  // namespace mv
