#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/map/cells/map_archive.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "mapmaker/make_map.h"
#include "mapmaker/map_error.h"
#include "support/file_contents.h"
#include "support/map_reading.h"
#include "support/style_reading.h"
#include "support/temp_dir.h"

namespace mv::mapmaker {
namespace {

using test::FeatureInfo;
constexpr i32 kNoLimit = 0x7fffffff;

std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::path(MARAVEL_TOOLS_FIXTURES) / name;
}

// The map of the small town fixture, made and opened as the program opens map documents.
class SmallTownMap : public ::testing::Test {
protected:
    void SetUp() override {
        MapOptions options;
        options.title = "Small town";
        MakeMap(Fixture("small_town.osm"), path, options);
        ASSERT_EQ(catalog.ParseCatalog(path), kCatalogParsed);
    }

    const CatalogCell& Cell(std::string_view name) const {
        for (const CatalogCell& cell : catalog.cells) {
            if (cell.name == name) return cell;
        }
        ADD_FAILURE() << "no cell " << name;
        return catalog.cells.front();
    }

    std::unique_ptr<jChart> Load(std::string_view member) const {
        return test::LoadMember(catalog.Archive(), member);
    }

    test::TempDir dir;
    std::filesystem::path path = dir.path() / "town.qmf";
    MapCatalog catalog;
};

TEST_F(SmallTownMap, CatalogNamesTheMapItsLayersAndStyles) {
    EXPECT_EQ(catalog.title, "Small town");
    EXPECT_EQ(catalog.copyright, "(c) OpenStreetMap contributors, ODbL 1.0");
    EXPECT_EQ(catalog.codePage, 1252);
    EXPECT_EQ(catalog.version, 1);
    EXPECT_EQ(catalog.scale, 10000);
    // The map's extent is that of every node, widened to whole millionths of a degree.
    const f64 extent[] = {47.15, 9.49, 47.13, 9.521};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(catalog.extent[i], extent[i] * kRadiansPerDegree, 1e-12) << i;
    EXPECT_EQ(catalog.layerNames,
              (std::vector<std::string>{"landcover", "buildings", "lines", "places"}));
    // The list of places is the map's one list.
    ASSERT_EQ(catalog.styles.size(), 1u);
    EXPECT_EQ(catalog.styles[0].name, "Places");
    EXPECT_EQ(catalog.styles[0].source, "*places");
    EXPECT_EQ(catalog.styles[0].face, "S52-C");
    EXPECT_EQ(catalog.styles[0].size, 16);
    EXPECT_EQ(catalog.styles[0].value2, 1252);
    EXPECT_EQ(catalog.styles[0].value3, 44);
}

TEST_F(SmallTownMap, CellsSplitByThemeTileAndScale) {
    struct Expected {
        std::string name;
        i32 minScale;
        i32 maxScale;
        i16 drawOrder;
        i16 layer;
    };
    // Cells are named by theme, tile row (from latitude -90) and tile column (from longitude
    // -180) in tiles of 0.05 degrees. The primary road, and with it its name, crosses from
    // column 3789 into 3790.
    const std::vector<Expected> expected = {
        {"overview", 100000, 200000, 0, 0}, {"country", 200000, kNoLimit, 0, 0},
        {"a2742_3790", 0, 100000, 10, 1},   {"b2742_3790", 0, 25000, 20, 2},
        {"l2742_3789", 0, 100000, 30, 3},   {"l2742_3790", 0, 100000, 30, 3},
        {"p2742_3789", 0, 100000, 40, 4},   {"p2742_3790", 0, 100000, 40, 4},
        {"*@roads", 0, kNoLimit, 100, 0},
    };
    ASSERT_EQ(catalog.cells.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CatalogCell& cell = catalog.cells[i];
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(cell.name, expected[i].name);
        EXPECT_EQ(cell.minScale, expected[i].minScale);
        EXPECT_EQ(cell.maxScale, expected[i].maxScale);
        EXPECT_EQ(cell.drawOrder, expected[i].drawOrder);
        EXPECT_EQ(cell.layer, expected[i].layer);
        EXPECT_EQ(cell.IsRoutingCell(), cell.name == "*@roads");
        EXPECT_LE(cell.name.size(), CatalogCell::kMaxName);
    }
    // The overview takes over where the detail ends, the country's cell where the overview ends.
    EXPECT_FALSE(Cell("overview").MatchesView(100000, 1, -1, -1, 1));
    EXPECT_TRUE(Cell("overview").MatchesView(100001, 1, -1, -1, 1));
    EXPECT_TRUE(Cell("overview").MatchesView(200000, 1, -1, -1, 1));
    EXPECT_FALSE(Cell("overview").MatchesView(200001, 1, -1, -1, 1));
    EXPECT_FALSE(Cell("country").MatchesView(200000, 1, -1, -1, 1));
    EXPECT_TRUE(Cell("country").MatchesView(200001, 1, -1, -1, 1));
    EXPECT_TRUE(Cell("l2742_3790").MatchesView(100000, 1, -1, -1, 1));
    EXPECT_FALSE(Cell("b2742_3790").MatchesView(25001, 1, -1, -1, 1));
}

// Every point of every cell lies in the extent its Catalog line gives, once the cell's own
// coordinate system takes it back to degrees.
TEST_F(SmallTownMap, CellContentsLieInTheirExtents) {
    constexpr f64 kSlack = 1e-6;  // the extents are f32 radians
    for (const CatalogCell& cell : catalog.cells) {
        SCOPED_TRACE(cell.name);
        const auto chart = Load(cell.GetMemberName());
        ASSERT_TRUE(chart->IsLoaded());
        EXPECT_EQ(chart->GetScale(), 10000.0);
        EXPECT_EQ(chart->GetGeoParameter(), 100.0);
        EXPECT_EQ(chart->Geo()->DatumName(), "W84");
        std::vector<IntPoint> points;
        for (u32 p = 1; p < chart->PointCount(); ++p)
            points.push_back(chart->GetPoint(p));
        for (u32 l = 1; l < chart->LineCount(); ++l) {
            for (const IntPoint& point : test::LinePoints(*chart, l))
                points.push_back(point);
        }
        ASSERT_FALSE(points.empty());
        for (const IntPoint& point : points) {
            const GeoPoint at = test::Degrees(*chart, point);
            EXPECT_LE(at.latitude * kRadiansPerDegree, cell.north + kSlack);
            EXPECT_GE(at.latitude * kRadiansPerDegree, cell.south - kSlack);
            EXPECT_GE(at.longitude * kRadiansPerDegree, cell.west - kSlack);
            EXPECT_LE(at.longitude * kRadiansPerDegree, cell.east + kSlack);
        }
    }
}

struct ExpectedObject {
    u16 classCode;
    std::u16string name;
    std::optional<i32> hiddenAtMost;  // attribute 132
    std::optional<i32> hiddenAbove;   // attribute 133
};

std::vector<ExpectedObject> Objects(const std::vector<FeatureInfo>& features) {
    std::vector<ExpectedObject> objects;
    for (const FeatureInfo& feature : features) {
        objects.push_back(
            {feature.classCode, feature.Name(), feature.Integer(132), feature.Integer(133)});
    }
    return objects;
}

bool operator==(const ExpectedObject& a, const ExpectedObject& b) {
    return a.classCode == b.classCode && a.name == b.name && a.hiddenAtMost == b.hiddenAtMost &&
           a.hiddenAbove == b.hiddenAbove;
}

void PrintTo(const ExpectedObject& object, std::ostream* out) {
    *out << object.classCode << " '" << std::string(object.name.begin(), object.name.end()) << "' "
         << object.hiddenAtMost.value_or(-1) << ' ' << object.hiddenAbove.value_or(-1);
}

// Each cell's features in drawing order: areas by rank (wood under water); lines by rank (the
// border, the casings of the residential street and the primary road under the footway and
// the colours of both roads, the one-way street's arrows on top); then the town's dot under its
// name, the filling station's symbol and the names of the roads, the primary road's first. Only
// the objects themselves carry names; the names written on the map carry their texts alone.
TEST_F(SmallTownMap, FeaturesCarryClassNameAndScaleLimitsInDrawingOrder) {
    const std::nullopt_t none = std::nullopt;
    const struct {
        std::string member;
        std::vector<ExpectedObject> objects;
    } cases[] = {
        {"overview",
         {{1653, u"Weiher", 100000, none},
          {1652, u"", 100000, none},
          {1652, u"", 100000, 1000000},
          {1652, u"Landstrasse", 100000, 1000000},
          {1651, u"Vaduz", 100000, none},
          {1654, u"", 100000, none}}},
        {"country",
         {{1653, u"Weiher", 200000, none},
          {1652, u"", 200000, none},
          {1652, u"", 200000, 1000000},
          {1652, u"Landstrasse", 200000, 1000000},
          {1651, u"Vaduz", 200000, none},
          {1654, u"", 200000, none}}},
        {"a2742_3790", {{1653, u"Wald", none, none}, {1653, u"Weiher", none, none}}},
        {"b2742_3790", {{1653, u"", none, 25000}}},
        {"l2742_3789",
         {{1652, u"", none, none},
          {1652, u"", none, 1000000},
          {1652, u"Landstrasse", none, 1000000}}},
        {"l2742_3790",
         {{1652, u"", none, 30000},
          {1652, u"", none, 1000000},
          {1652, u"", none, 15000},
          {1652, u"St\u00e4dtle", none, 30000},
          {1652, u"Landstrasse", none, 1000000},
          {1652, u"", none, 20000}}},
        {"p2742_3789", {{1654, u"", none, 100000}}},
        {"p2742_3790",
         {{1651, u"Vaduz", 30000, none},
          {1654, u"", none, none},
          {1654, u"Tankstelle", none, 15000},
          {1654, u"", none, 100000},
          {1654, u"", none, 20000}}},
    };
    for (const auto& [member, objects] : cases) {
        SCOPED_TRACE(member);
        EXPECT_EQ(Objects(test::ReadFeatures(*Load(member))), objects);
    }
}

// A road is a casing and a colour along one stored line, both plain lines of a style the line
// renderer reads, the casing the wider; the one-way street's arrows follow the same line.
TEST_F(SmallTownMap, RoadsAreCasedLinesAlongOneLine) {
    const std::vector<FeatureInfo> lines = test::ReadFeatures(*Load("l2742_3790"));
    ASSERT_EQ(lines.size(), 6u);
    const FeatureInfo& casing = lines[0];
    const FeatureInfo& street = lines[3];
    const FeatureInfo& arrows = lines[5];
    ASSERT_EQ(street.Name(), u"St\u00e4dtle");
    for (const FeatureInfo* line : {&casing, &street, &arrows}) {
        EXPECT_EQ(line->classCode, 1652);
        EXPECT_EQ(line->geoRef & 0xFF, kGeoRefLine);
        EXPECT_EQ(line->geoRef, street.geoRef);
    }
    const auto streetStyle = test::ReadStyles(street.texts.at(1655));
    const auto casingStyle = test::ReadStyles(casing.texts.at(1655));
    ASSERT_TRUE(streetStyle.has_value());
    ASSERT_TRUE(casingStyle.has_value());
    ASSERT_EQ(streetStyle->size(), 1u);
    ASSERT_EQ(casingStyle->size(), 1u);
    EXPECT_EQ(streetStyle->at(0).Colour(), 0xFFFFFFu);
    EXPECT_GT(casingStyle->at(0).Number(u'w'), streetStyle->at(0).Number(u'w'));
    EXPECT_LT(casingStyle->at(0).Colour(), 0xFFFFFFu);
    const auto arrowStyle = test::ReadStyles(arrows.texts.at(1655));
    ASSERT_TRUE(arrowStyle.has_value());
    EXPECT_TRUE(arrowStyle->at(0).Has(u's'));
}

// Names are written by objects of their own: a road's name along its line, centred on it; the
// town's name above its point, larger and bold. Each has its text, size, alignment, weight,
// halo and colour; the objects they name keep the name as theirs.
TEST_F(SmallTownMap, NamesAreWrittenAlongRoadsAndAbovePlaces) {
    const struct {
        std::u16string text;
        u32 geometryKind;
        i32 size;
        i32 alignX;
        i32 alignY;
        std::optional<i32> shift;
        i32 flags;
        i32 colour;
    } expected[] = {
        {u"Vaduz", kGeoRefPoint, 12, 6, 8, -150, 17, 0x8F8F8F},
        {u"Landstrasse", kGeoRefLine, 9, 6, 24, std::nullopt, 17, 0x8F8F8F},
        {u"St\u00e4dtle", kGeoRefLine, 8, 6, 24, std::nullopt, 16, 0x8F8F8F},
    };
    std::vector<FeatureInfo> names;
    for (const FeatureInfo& feature : test::ReadFeatures(*Load("p2742_3790"))) {
        if (feature.classCode == 1654 && feature.Name().empty()) names.push_back(feature);
    }
    ASSERT_EQ(names.size(), std::size(expected));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        const FeatureInfo& name = names[i];
        EXPECT_EQ(name.texts.at(1668), expected[i].text);
        EXPECT_EQ(name.geoRef & 0xFF, expected[i].geometryKind);
        EXPECT_EQ(name.Integer(1661), expected[i].size);
        EXPECT_EQ(name.Integer(1666), expected[i].alignX);
        EXPECT_EQ(name.Integer(1667), expected[i].alignY);
        EXPECT_EQ(name.Integer(1659), expected[i].shift);
        EXPECT_EQ(name.Integer(1671), expected[i].flags);
        EXPECT_EQ(name.Integer(16560), expected[i].colour);  // grey: the same in either order
        EXPECT_FALSE(name.texts.contains(1655));
    }
}

TEST_F(SmallTownMap, PointsAreaRingsAndSymbolsKeepWhatTheDataSays) {
    const auto places = Load("p2742_3790");
    const std::vector<FeatureInfo> placeFeatures = test::ReadFeatures(*places);
    ASSERT_EQ(placeFeatures.size(), 5u);
    const FeatureInfo& station = placeFeatures[2];
    EXPECT_EQ(station.Name(), u"Tankstelle");
    EXPECT_EQ(station.texts.at(1668), u"F");      // the filling station's sign
    EXPECT_EQ(station.texts.at(1670), u"S52-C");  // in the symbol font
    EXPECT_EQ(station.geoRef & 0xFF, kGeoRefPoint);
    EXPECT_EQ(station.Integer(16560), 0xD89065);  // blue, 0x6590D8 as the renderers take it
    // The town's dot is a stack of glyphs, a white ring and the dot on it.
    const FeatureInfo& dot = placeFeatures[0];
    EXPECT_EQ(dot.Name(), u"Vaduz");
    ASSERT_EQ(dot.geoRef & 0xFF, kGeoRefPoint);
    const auto dotStyles = test::ReadStyles(dot.texts.at(1655));
    ASSERT_TRUE(dotStyles.has_value());
    EXPECT_EQ(dotStyles->size(), 2u);
    // A plane unit is 0.1 m: the town's point is back within 0.05 m of its node.
    const GeoPoint town = test::Degrees(*places, places->GetPoint(dot.geoRef >> 8));
    EXPECT_NEAR(town.latitude, 47.141, 1e-6);
    EXPECT_NEAR(town.longitude, 9.521, 1e-6);

    // The pond is a list of two areas, each a ring of one closed line: the shore, then the
    // island that cuts a hole into it.
    const auto land = Load("a2742_3790");
    const FeatureInfo pond = test::ReadFeatures(*land).at(1);
    EXPECT_EQ(pond.classCode, 1653);
    EXPECT_EQ(pond.Name(), u"Weiher");
    ASSERT_EQ(pond.geoRef & 0xFF, kGeoRefList);
    // One fill of one colour.
    const auto fill = test::ReadStyles(pond.texts.at(1655));
    ASSERT_TRUE(fill.has_value());
    ASSERT_EQ(fill->size(), 1u);
    EXPECT_TRUE(fill->at(0).Has(u'r'));
    EXPECT_FALSE(fill->at(0).Has(u's'));
    const ChartRefList rings = land->GetRefList(pond.geoRef >> 8);
    ASSERT_EQ(GetRefCount(rings), 2u);
    std::vector<std::vector<IntPoint>> ringPoints;
    for (u32 r = 0; r < 2; ++r) {
        ASSERT_EQ(GetListRef(rings, r) & 0xFF, kGeoRefArea);
        const ChartArea area = land->GetArea(GetListRef(rings, r) >> 8);
        ASSERT_EQ(GetRefCount(area), 1u);
        ASSERT_EQ(GetAreaRef(area, 0) & 0xFF, kGeoRefLine);
        ringPoints.push_back(test::LinePoints(*land, GetAreaRef(area, 0) >> 8));
    }
    // Both rings are closed squares; the shore spans 47.146 to 47.150 north, the island 47.147
    // to 47.148.
    const f64 spans[][2] = {{47.146, 47.150}, {47.147, 47.148}};
    for (std::size_t r = 0; r < 2; ++r) {
        ASSERT_EQ(ringPoints[r].size(), 5u);
        EXPECT_EQ(ringPoints[r].front(), ringPoints[r].back());
        f64 south = 90;
        f64 north = -90;
        for (const IntPoint& point : ringPoints[r]) {
            south = std::min(south, test::Degrees(*land, point).latitude);
            north = std::max(north, test::Degrees(*land, point).latitude);
        }
        EXPECT_NEAR(south, spans[r][0], 1e-6) << r;
        EXPECT_NEAR(north, spans[r][1], 1e-6) << r;
    }
}

// The routing cell holds the two roads for cars, cut at the node they share, with their names,
// link types and speeds; the footway is not among them. After them come the search objects:
// each named road over its own lines as a street, without link type or speed.
TEST_F(SmallTownMap, RoutingCellRoadsMeetAtTheEndsOfTheirLines) {
    const auto roads = Load("roads");
    std::vector<FeatureInfo> features = test::ReadFeatures(*roads);
    ASSERT_GE(features.size(), 8u);
    const std::vector<FeatureInfo> streets(features.begin() + 4, features.begin() + 8);
    for (std::size_t i = 0; i < streets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(streets[i].Name(), i < 2 ? u"Landstrasse" : u"St\u00e4dtle");
        EXPECT_EQ(streets[i].texts.at(148), u"#");
        EXPECT_EQ(streets[i].Integer(133), 0);
        EXPECT_FALSE(streets[i].Integer(1698).has_value());
        EXPECT_EQ(streets[i].geoRef, features[i].geoRef);
    }
    features.resize(4);
    const struct {
        std::u16string name;
        i32 linkType;
        i32 speed;
    } expected[] = {{u"Landstrasse", 1, 80},
                    {u"Landstrasse", 1, 80},
                    {u"St\u00e4dtle", 2, 30},
                    {u"St\u00e4dtle", 2, 30}};
    std::vector<std::vector<IntPoint>> lines;
    for (std::size_t i = 0; i < features.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(features[i].classCode, 1652);
        EXPECT_EQ(features[i].Name(), expected[i].name);
        EXPECT_EQ(features[i].Integer(1698), expected[i].linkType);
        EXPECT_EQ(features[i].Integer(1699), expected[i].speed);
        ASSERT_EQ(features[i].geoRef & 0xFF, kGeoRefLine);
        lines.push_back(test::LinePoints(*roads, features[i].geoRef >> 8));
        ASSERT_EQ(lines.back().size(), 2u);
    }
    // Each way's first piece ends where its second begins, at the crossing.
    const IntPoint crossing = lines[0].back();
    EXPECT_EQ(lines[1].front(), crossing);
    EXPECT_EQ(lines[2].back(), crossing);
    EXPECT_EQ(lines[3].front(), crossing);
    const GeoPoint at = test::Degrees(*roads, crossing);
    EXPECT_NEAR(at.latitude, 47.1405, 1e-6);
    EXPECT_NEAR(at.longitude, 9.505, 1e-6);
}

// Beside the map, each routing line names the way and the nodes it was cut from: the primary
// road and the residential street, each cut at their crossing (node 2).
TEST_F(SmallTownMap, TheRoadLinesListNamesTheWaysAndNodesOfEachRoutingLine) {
    EXPECT_EQ(test::ReadFile(dir.path() / "town.roads.tsv"),
              "1\t100\t1,2\n2\t100\t2,3\n3\t101\t4,2\n4\t101\t2,5\n");
    const auto roads = Load("roads");
    const std::vector<FeatureInfo> features = test::ReadFeatures(*roads);
    ASSERT_GE(features.size(), 4u);
    for (u32 i = 0; i < 4; ++i)
        EXPECT_EQ(features[i].geoRef >> 8, i + 1);
}

TEST_F(SmallTownMap, CoverageCellHoldsARingAroundTheMap) {
    std::string text;
    ASSERT_EQ(ReadArchiveMember(catalog.Archive(), "Catalog", text), kMemberRead);
    const std::size_t at = text.find("\n#coverage:");
    ASSERT_NE(at, std::string::npos);
    const std::string member = text.substr(at + 11, text.find('\n', at + 1) - at - 11);

    const auto coverage = Load(member);
    const std::vector<FeatureInfo> features = test::ReadFeatures(*coverage);
    ASSERT_FALSE(features.empty());
    EXPECT_FALSE(features[0].hasObject);
    ASSERT_EQ(features[0].geoRef & 0xFF, kGeoRefArea);
    const ChartArea area = coverage->GetArea(features[0].geoRef >> 8);
    ASSERT_EQ(GetRefCount(area), 4u);
    std::vector<IntPoint> ring;
    for (u32 i = 0; i < 4; ++i) {
        const std::vector<IntPoint> side = test::LinePoints(*coverage, GetAreaRef(area, i) >> 8);
        ASSERT_EQ(side.size(), 2u);
        if (!ring.empty()) {
            EXPECT_EQ(ring.back(), side.front()) << "side " << i;
        }
        ring.push_back(side.front());
        ring.push_back(side.back());
    }
    EXPECT_EQ(ring.back(), ring.front());
    // North-west, north-east, south-east, south-west: the map's extent.
    const GeoPoint northWest = test::Degrees(*coverage, ring[0]);
    const GeoPoint southEast = test::Degrees(*coverage, ring[4]);
    EXPECT_NEAR(northWest.latitude, 47.15, 1e-6);
    EXPECT_NEAR(northWest.longitude, 9.49, 1e-6);
    EXPECT_NEAR(southEast.latitude, 47.13, 1e-6);
    EXPECT_NEAR(southEast.longitude, 9.521, 1e-6);
}

// A map of one filling station: its extent is widened so that the coverage still has a ring,
// and its title keeps only what the Catalog can hold.
TEST(MapMaker, MapOfOnePoint) {
    OsmData data;
    data.nodes.push_back({7, {47.12, 9.52}, {{"amenity", "fuel"}}});
    data.bounds.Extend(data.nodes[0].position);
    MapOptions options;
    options.title = "Z\xc3\xbcrich\tfuel station with a much longer name";
    test::TempDir dir;
    const std::filesystem::path path = dir.path() / "one.qmf";
    ASSERT_TRUE(cellwriter::WriteZipArchive(path, MakeMapMembers(data, options)));

    MapCatalog catalog;
    ASSERT_EQ(catalog.ParseCatalog(path), kCatalogParsed);
    EXPECT_EQ(catalog.title, "Zrichfuel station with a much l");
    ASSERT_EQ(catalog.cells.size(), 1u);
    EXPECT_EQ(catalog.cells[0].name, "p2742_3790");
    EXPECT_LT(catalog.extent[2], catalog.extent[0]);
    EXPECT_LT(catalog.extent[1], catalog.extent[3]);
    const auto coverage = test::LoadMember(catalog.Archive(), "coverage");
    const ChartArea ring = coverage->GetArea(test::ReadFeatures(*coverage).at(0).geoRef >> 8);
    ASSERT_EQ(GetRefCount(ring), 4u);
    for (u32 i = 0; i < 4; ++i)
        EXPECT_EQ(test::LinePoints(*coverage, GetAreaRef(ring, i) >> 8).size(), 2u) << i;
}

// An extract keeps whole the roads and rivers that leave it; the map's extent is the area the
// extract declares, as far as the extract has nodes in it, not every node's box.
TEST(MapMaker, ExtentIsTheDeclaredBoundsWhereTheNodesAre) {
    const struct {
        std::string name;
        std::string bounds;  // the header's <bounds> element, or none
        f64 extent[4];       // north, west, south, east in degrees
    } cases[] = {
        {"declared within the nodes",
         R"(<bounds minlat="47.1" minlon="9.5" maxlat="47.13" maxlon="9.53"/>)",
         {47.13, 9.52, 47.12, 9.53}},
        {"declared around the nodes",
         R"(<bounds minlat="46" minlon="9" maxlat="48" maxlon="10"/>)",
         {47.3, 9.52, 47.12, 9.7}},
        {"declared away from the nodes",
         R"(<bounds minlat="40" minlon="1" maxlat="41" maxlon="2"/>)",
         {47.3, 9.52, 47.12, 9.7}},
        {"none declared", "", {47.3, 9.52, 47.12, 9.7}},
    };
    for (const auto& [name, bounds, extent] : cases) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const std::filesystem::path input = dir.path() / "extract.osm";
        std::ofstream(input)
            << "<osm version=\"0.6\">" << bounds
            << R"(<node id="1" lat="47.12" lon="9.52"><tag k="amenity" v="fuel"/></node>)"
            << R"(<node id="2" lat="47.3" lon="9.7"><tag k="amenity" v="fuel"/></node>)"
            << "</osm>\n";
        MakeMap(input, dir.path() / "map.qmf", {});
        MapCatalog catalog;
        ASSERT_EQ(catalog.ParseCatalog(dir.path() / "map.qmf"), kCatalogParsed);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(catalog.extent[i], extent[i] * kRadiansPerDegree, 1e-12) << i;
    }
}

TEST(MapMaker, SameInputGivesTheSameArchive) {
    test::TempDir dir;
    MakeMap(Fixture("small_town.osm"), dir.path() / "one.qmf", {});
    MakeMap(Fixture("small_town.osm"), dir.path() / "two.qmf", {});
    const std::string one = test::ReadFile(dir.path() / "one.qmf");
    ASSERT_GT(one.size(), 2u);
    EXPECT_EQ(one[0], 'P');
    EXPECT_EQ(one[1], 'K');
    EXPECT_EQ(one, test::ReadFile(dir.path() / "two.qmf"));
}

// An input that cannot be read leaves whatever was at the output as it was, or nothing.
TEST(MapMaker, UnreadableInputWritesNothing) {
    const struct {
        std::string name;
        std::string contents;  // empty: the file does not exist
    } cases[] = {
        {"missing.osm.pbf", ""},
        {"text.osm", "not a map\n"},
        {"cut.osm", "<osm version=\"0.6\"><node id=\"1\" lat=\"47.1\""},
        {"empty.osm", "<osm version=\"0.6\"/>\n"},
        {"untagged.osm", "<osm version=\"0.6\"><node id=\"1\" lat=\"47.1\" lon=\"9.5\"/></osm>"},
        {"notes.txt", "text\n"},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const std::filesystem::path input = dir.path() / name;
        if (!contents.empty()) std::ofstream(input) << contents;
        EXPECT_THROW(MakeMap(input, dir.path() / "new.qmf", {}), MapError);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.qmf"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.qmf.tmp"));

        std::ofstream(dir.path() / "old.qmf") << "kept";
        EXPECT_THROW(MakeMap(input, dir.path() / "old.qmf", {}), MapError);
        EXPECT_EQ(test::ReadFile(dir.path() / "old.qmf"), "kept");
    }
}

TEST(MapMaker, ErrorsNameTheFileOnOneLine) {
    test::TempDir dir;
    try {
        MakeMap(dir.path() / "missing.osm", dir.path() / "map.qmf", {});
        FAIL() << "no error";
    } catch (const MapError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("missing.osm"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // A folder cannot be replaced by the archive.
    std::filesystem::create_directory(dir.path() / "folder.qmf");
    EXPECT_THROW(MakeMap(Fixture("small_town.osm"), dir.path() / "folder.qmf", {}), MapError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.qmf"));
}

}  // namespace
}  // namespace mv::mapmaker
