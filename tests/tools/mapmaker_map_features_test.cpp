#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/map/geometry/angle_units.h"
#include "mapmaker/cell_builder.h"
#include "mapmaker/map_features.h"

namespace mv::mapmaker {
namespace {

OsmWay Way(i64 id, Tags tags) {
    OsmWay way;
    way.id = id;
    way.nodeIds = {1, 2, 3};
    way.points = {{47.10, 9.50}, {47.11, 9.50}, {47.11, 9.51}};
    way.tags = std::move(tags);
    return way;
}

std::vector<Position> Reversed(std::vector<Position> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

// A road becomes its casing, its colour, its arrows and its name, each an object of its own.
// The arrows run in the direction of travel; the name, without a name tag, is the road's number,
// and only the road's colour carries the name as the object's own.
TEST(CollectFeatures, RoadsBecomeCasingColourArrowsAndName) {
    const OsmWay way = Way(5, {{"highway", "tertiary"}, {"oneway", "-1"}, {"ref", "28"}});
    OsmData data;
    data.ways = {way};
    const std::vector<MapFeature> features = CollectFeatures(data);
    ASSERT_EQ(features.size(), 4u);
    const struct {
        Group group;
        std::u16string name;
        bool writesName;
        std::vector<Position> points;
    } expected[] = {
        {Group::Lines, u"", false, way.points},            // casing
        {Group::Lines, u"", false, way.points},            // colour
        {Group::Lines, u"", false, Reversed(way.points)},  // arrows
        {Group::Places, u"28", true, way.points},          // the number, written along it
    };
    for (std::size_t i = 0; i < features.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(features[i].portrayal.group, expected[i].group);
        EXPECT_EQ(features[i].name, expected[i].name);
        EXPECT_EQ(features[i].portrayal.WritesName(), expected[i].writesName);
        EXPECT_EQ(features[i].shape, Shape::Line);
        EXPECT_EQ(features[i].parts, std::vector<std::vector<Position>>{expected[i].points});
    }
    EXPECT_LT(features[0].portrayal.rank, features[1].portrayal.rank);
    EXPECT_LT(features[1].portrayal.rank, features[2].portrayal.rank);
}

TEST(CollectFeatures, NamesComeFromTheNameTagBeforeTheNumber) {
    const struct {
        Tags tags;
        std::size_t features;
        std::u16string label;  // the text of the last feature
    } cases[] = {
        {{{"highway", "primary"}, {"name", "Landstrasse"}, {"ref", "28"}}, 3, u"Landstrasse"},
        {{{"highway", "primary"}, {"ref", "28"}}, 3, u"28"},
        {{{"highway", "primary"}}, 2, u""},  // casing and colour, nothing to write
        {{{"highway", "service"}, {"name", "Zufahrt"}}, 2, u"Zufahrt"},  // the colour's own name
    };
    for (const auto& [tags, count, label] : cases) {
        SCOPED_TRACE(std::string(label.begin(), label.end()));
        OsmData data;
        data.ways = {Way(7, tags)};
        const std::vector<MapFeature> features = CollectFeatures(data);
        ASSERT_EQ(features.size(), count);
        EXPECT_EQ(features.back().name, label);
    }
}

OsmWay Line(i64 id, Tags tags, std::vector<Position> points) {
    OsmWay way;
    way.id = id;
    way.points = std::move(points);
    for (std::size_t i = 0; i < way.points.size(); ++i)
        way.nodeIds.push_back(id * 100 + static_cast<i64>(i));
    way.tags = std::move(tags);
    return way;
}

f64 LengthMetres(const std::vector<Position>& line) {
    constexpr f64 kMetresPerDegree = 111195.0;
    f64 metres = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const f64 north = (line[i].lat - line[i - 1].lat) * kMetresPerDegree;
        const f64 east = (line[i].lon - line[i - 1].lon) * kMetresPerDegree *
                         std::cos(line[i].lat * kRadiansPerDegree);
        metres += std::hypot(north, east);
    }
    return metres;
}

// A main road mapped as many short ways carries its name along the whole road: its pieces,
// however they are turned, make one line, long enough for the name at 1:25,000 where none of the
// pieces is (a name needs 4/7 of its size per character). Another name, another class of road
// or a piece that does not meet the others keeps a line of its own.
TEST(CollectFeatures, NamesRunAlongWholeRoads) {
    const Tags landstrasse{{"highway", "primary"}, {"name", "Landstrasse"}};
    const Position a{47.130, 9.520}, b{47.132, 9.521}, c{47.134, 9.521}, d{47.136, 9.522},
        e{47.138, 9.522};
    OsmData data;
    data.ways = {
        Line(13, landstrasse, {c, b}),  // against the others' direction
        Line(11, landstrasse, {a, b}),
        Line(17, landstrasse, {d, e}),
        Line(15, landstrasse, {c, d}),
        Line(19, {{"highway", "residential"}, {"name", "Landstrasse"}}, {e, {47.140, 9.523}}),
        Line(21, {{"highway", "primary"}, {"name", "Zollstrasse"}}, {e, {47.139, 9.525}}),
        Line(23, landstrasse, {{47.150, 9.530}, {47.151, 9.531}}),
    };
    std::vector<MapFeature> names;
    for (MapFeature& feature : CollectFeatures(data)) {
        if (feature.portrayal.WritesName()) names.push_back(std::move(feature));
    }
    ASSERT_EQ(names.size(), 4u);
    const MapFeature& road = names.front();  // the primary road's name comes first
    EXPECT_EQ(road.name, u"Landstrasse");
    EXPECT_EQ(road.sourceId, 11);
    EXPECT_EQ(road.parts, (std::vector<std::vector<Position>>{{a, b, c, d, e}}));

    constexpr f64 kMillimetresPerPoint = 0.35278;
    const f64 room = 11 * road.portrayal.text.points * kMillimetresPerPoint * 4 / 7 * 25000 / 1000;
    EXPECT_GT(LengthMetres(road.parts.front()), room);
    for (const OsmWay& way : data.ways)
        EXPECT_LT(LengthMetres(way.points), room) << way.id;

    std::vector<i64> others;
    for (std::size_t i = 1; i < names.size(); ++i)
        others.push_back(names[i].sourceId);
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<i64>{19, 21, 23}));
}

// House numbers stand on address nodes and in the middle of numbered buildings, as texts of
// their own; a point of interest shows its sign instead.
TEST(CollectFeatures, HouseNumbersStandOnTheirAddresses) {
    OsmData data;
    data.nodes = {{1, {47.10, 9.50}, {{"addr:housenumber", "12a"}, {"addr:street", "Postgass"}}},
                  {2, {47.11, 9.51}, {{"addr:street", "Postgass"}}},
                  {3, {47.12, 9.52}, {{"amenity", "cafe"}, {"addr:housenumber", "5"}}}};
    const std::vector<Position> ring{
        {47.20, 9.60}, {47.20, 9.62}, {47.22, 9.62}, {47.22, 9.60}, {47.20, 9.60}};
    data.areas = {{8, {{ring, {}}}, {{"building", "yes"}, {"addr:housenumber", "7"}}},
                  {10, {{ring, {}}}, {{"landuse", "residential"}, {"addr:housenumber", "9"}}}};
    std::vector<std::u16string> numbers;
    for (const MapFeature& feature : CollectFeatures(data)) {
        if (feature.portrayal.rank != HouseNumber().rank) continue;
        EXPECT_EQ(feature.shape, Shape::Point);
        EXPECT_TRUE(feature.portrayal.WritesName());
        EXPECT_EQ(feature.portrayal.group, Group::Places);
        numbers.push_back(feature.name);
        if (feature.name == u"7") {
            EXPECT_EQ(feature.parts, (std::vector<std::vector<Position>>{{{47.21, 9.61}}}));
        }
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::u16string>{u"12a", u"7"}));
}

// Objects drawn along one line keep one copy of it; lines of other points, and lines added
// without sharing (the roads of the routing cell), get their own.
TEST(CellBuilder, SharedLinesAreStoredOnce) {
    const std::vector<Position> road = {{47.10, 9.50}, {47.11, 9.50}};
    const std::vector<Position> other = {{47.10, 9.50}, {47.11, 9.51}};
    const CellFrame frame({}, GeoBox{47.11, 9.50, 47.10, 9.51});
    CellBuilder builder(frame);
    const std::optional<u32> first = builder.AddSharedLine(road);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(builder.AddSharedLine(road), first);
    EXPECT_NE(builder.AddSharedLine(other), first);
    EXPECT_NE(builder.AddSharedLine(Reversed(road)), first);
    EXPECT_NE(builder.AddLine(road), first);
    EXPECT_FALSE(builder.AddSharedLine(std::vector<Position>{{47.10, 9.50}}).has_value());
}

}  // namespace
}  // namespace mv::mapmaker
