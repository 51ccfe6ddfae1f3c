#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "platform/files/program_folder.h"
#include "support/map_reading.h"
#include "support/style_reading.h"

namespace mv {
namespace {

// The sample map the build makes beside the programs from the Liechtenstein extract: the map
// later parts draw, search and route on.
class SampleMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(catalog.ParseCatalog(platform::ProgramFolder() / "liechtenstein.qmf"),
                  kCatalogParsed);
    }

    MapCatalog catalog;
};

TEST_F(SampleMap, EveryCellLoadsWithinTheFormatsLimits) {
    EXPECT_EQ(catalog.title, "liechtenstein");
    EXPECT_EQ(catalog.scale, 10000);
    EXPECT_EQ(catalog.styles.size(), 1u);
    EXPECT_GE(catalog.layerNames.size(), 1u);
    int routingCells = 0;
    std::set<std::u16string> places;
    for (const CatalogCell& cell : catalog.cells) {
        SCOPED_TRACE(cell.name);
        EXPECT_LE(cell.name.size(), CatalogCell::kMaxName);
        EXPECT_LE(cell.south, cell.north);
        EXPECT_LE(cell.west, cell.east);
        const auto chart = test::LoadMember(catalog.Archive(), cell.GetMemberName());
        ASSERT_TRUE(chart->IsLoaded());
        EXPECT_LT(chart->BodySize(), 1u << 24);
        EXPECT_GT(chart->FeatureCount(), 1u);
        if (cell.IsRoutingCell()) ++routingCells;
        for (const test::FeatureInfo& feature : test::ReadFeatures(*chart)) {
            if (feature.classCode == 1651) places.insert(feature.Name());
        }
    }
    EXPECT_EQ(routingCells, 1);
    for (const std::u16string_view town : {u"Vaduz", u"Schaan", u"Balzers", u"Triesenberg"})
        EXPECT_TRUE(places.contains(std::u16string(town))) << std::string(town.begin(), town.end());
}

// The whole map is Liechtenstein: the area the extract declares, not the far ends of the roads
// and rivers that leave it.
TEST_F(SampleMap, ExtentIsTheExtractsDeclaredBounds) {
    // The extract's header: 47.04774 to 47.27128 north, 9.471078 to 9.636217 east.
    const f64 declared[] = {47.27128, 9.471078, 47.04774, 9.636217};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(catalog.extent[i], declared[i] * kRadiansPerDegree, 1e-6 * kRadiansPerDegree)
            << i;
}

// Every object drawn with a style has one the renderers read as it was written: lines and their
// glyph rows, fills of areas (each a reference list of rings), stacks of glyphs; and the names
// of streets are written along them.
TEST_F(SampleMap, EveryStyleReadsAsTheRenderersReadIt) {
    std::set<u16> kinds;
    std::set<std::u16string> written;
    for (const CatalogCell& cell : catalog.cells) {
        if (cell.IsRoutingCell()) continue;
        SCOPED_TRACE(cell.name);
        const auto chart = test::LoadMember(catalog.Archive(), cell.GetMemberName());
        for (const test::FeatureInfo& feature : test::ReadFeatures(*chart)) {
            if (feature.classCode == 1654 && feature.Name().empty()) {
                written.insert(feature.texts.at(1668));
            }
            if (!feature.texts.contains(1655)) continue;
            const std::u16string& text = feature.texts.at(1655);
            const auto styles = test::ReadStyles(text);
            ASSERT_TRUE(styles.has_value()) << std::string(text.begin(), text.end());
            kinds.insert(feature.classCode);
            for (const test::StyleFields& style : *styles) {
                EXPECT_TRUE(style.Has(u'r'));
                if (feature.classCode == 1652) {
                    EXPECT_TRUE(style.Has(u'w') || style.Has(u's'));
                }
            }
            if (feature.classCode == 1653) {
                EXPECT_EQ(feature.geoRef & 0xFF, kGeoRefList);
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<u16>{1651, 1652, 1653}));
    for (const std::u16string_view name : {u"Landstrasse", u"Vaduz", u"Rhein"})
        EXPECT_TRUE(written.contains(std::u16string(name)))
            << std::string(name.begin(), name.end());
}

// The road network of the routing cell: a few thousand lines of named roads, each with a link
// type and a speed, and the turn restrictions as areas of two line references.
TEST_F(SampleMap, RoutingCellHoldsTheRoadNetwork) {
    const auto routing = std::find_if(catalog.cells.begin(), catalog.cells.end(),
                                      [](const CatalogCell& cell) { return cell.IsRoutingCell(); });
    ASSERT_NE(routing, catalog.cells.end());
    const auto chart = test::LoadMember(catalog.Archive(), routing->GetMemberName());
    const std::vector<test::FeatureInfo> roads = test::ReadFeatures(*chart);
    EXPECT_GT(roads.size(), 1000u);
    std::set<std::u16string> names;
    std::size_t searchObjects = 0;
    for (const test::FeatureInfo& road : roads) {
        // The search's streets and points of interest carry a type and no link type.
        if (road.texts.contains(148)) {
            EXPECT_FALSE(road.Integer(1698).has_value());
            ++searchObjects;
            continue;
        }
        EXPECT_EQ(road.classCode, 1652);
        ASSERT_TRUE(road.Integer(1698).has_value());
        if (*road.Integer(1698) == 4) {
            EXPECT_EQ(road.geoRef & 0xFF, kGeoRefArea);
            continue;
        }
        EXPECT_EQ(road.geoRef & 0xFF, kGeoRefLine);
        EXPECT_GE(*road.Integer(1698), 1);
        EXPECT_LE(*road.Integer(1698), 3);
        EXPECT_GT(road.Integer(1699).value_or(0), 0);
        names.insert(road.Name());
    }
    EXPECT_GT(names.size(), 100u);
    EXPECT_GT(searchObjects, 1000u);
}

}  // namespace
}  // namespace mv
