#include "mapmaker/search_content.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cellwriter/zip_writer.h"
#include "mapmaker/make_map.h"
#include "mapmaker/osm_reader.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv::mapmaker {
namespace {

TEST(HouseNumbers, SortAsPeopleCountThem) {
    std::vector<std::string> numbers = {"10", "2a", "2", "100", "9", "02b", "1-3", "A"};
    std::stable_sort(numbers.begin(), numbers.end(), HouseNumberBefore);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1-3", "2", "2a", "02b", "9", "10", "100", "A"}));
}

TEST(SearchContent, ListsPlacesAndPeaksWithoutTheirSeparators) {
    OsmData data;
    data.nodes = {
        {1, {47.139286, 9.522796}, {{"place", "town"}, {"name", "Vaduz"}}},
        {2, {47.2, 9.5}, {{"place", "farm"}, {"name", "Hof"}}},
        {3, {47.1, 9.6}, {{"place", "hamlet"}, {"name", "A|B^C\nD"}}},
        {4, {47.151639, 9.620594}, {{"natural", "peak"}, {"name", "Galinakopf"}, {"ele", "2198"}}},
        {5, {47.13, 9.59}, {{"natural", "peak"}, {"name", "Sch\xc3\xb6nberg"}}},
        {6, {47.0, 9.0}, {{"natural", "peak"}}},
    };
    EXPECT_EQ(PlacesList(data),
              "1|Places|1252|S52-C:16|44\nVaduz|47.139286|9.522796\nA B C D|47.100000|9.600000\n");
    EXPECT_EQ(PeaksList(data),
              "2|Peaks|1252|S52-C:14|44\n# (c) OpenStreetMap contributors, ODbL 1.0\n"
              "Galinakopf^2198 m|47.151639|9.620594\nSch\xf6nberg|47.130000|9.590000\n");
}

TEST(SearchContent, NamesPointsByNameBrandOrOperatorAndAreasAtTheirCentre) {
    OsmData data;
    data.nodes = {
        {1, {47.1, 9.5}, {{"amenity", "fuel"}, {"brand", "Shell"}}},
        {2, {47.1, 9.5}, {{"amenity", "post_office"}, {"operator", "Post"}, {"name", "Vaduz"}}},
        {3, {47.1, 9.5}, {{"amenity", "fuel"}}},
        {4, {47.1, 9.5}, {{"amenity", "bench"}, {"name", "Bench"}}},
    };
    data.areas = {{10,
                   {{{{47.0, 9.0}, {47.2, 9.0}, {47.2, 9.4}, {47.0, 9.0}}, {}}},
                   {{"tourism", "museum"}, {"name", "Kunstmuseum"}}}};
    const SearchContent content = CollectSearchContent(data, {});
    ASSERT_EQ(content.points.size(), 3u);
    EXPECT_EQ(content.points[0].name, u"Shell");
    EXPECT_EQ(content.points[0].type, u"Fuel");
    EXPECT_EQ(content.points[1].name, u"Vaduz");
    EXPECT_EQ(content.points[1].type, u"Post office");
    EXPECT_EQ(content.points[2].type, u"Museum");
    EXPECT_DOUBLE_EQ(content.points[2].at.lat, 47.1);
    EXPECT_DOUBLE_EQ(content.points[2].at.lon, 9.2);
}

// The search objects of the routing cell are neither drawn nor routed over: a frame with a
// route is the same to the pixel with and without them.
TEST(SearchContent, LeavesTheFrameAndTheRouteAsTheyWere) {
    const OsmData data = ReadOsmFile(MARAVEL_SAMPLE_OSM);
    test::TempDir folder;
    std::vector<std::string> frames;
    for (const bool searchObjects : {true, false}) {
        MapOptions options;
        options.title = "liechtenstein";
        options.searchObjects = searchObjects;
        const std::string name = searchObjects ? "with" : "without";
        const auto archive = folder.path() / (name + ".qmf");
        ASSERT_TRUE(cellwriter::WriteZipArchive(archive, MakeMapMembers(data, options)));
        const auto png = folder.path() / (name + ".png");
        const test::ToolRun run =
            test::RunTool(MARAVEL_MVTOOL, {"render", archive.string(), "--size", "240x320",
                                           "--center", "47.14,9.52", "--scale", "10000", "--route",
                                           "47.0660,9.5030:47.2380,9.5270", "--out", png.string()});
        ASSERT_EQ(run.status, 0) << run.out;
        frames.push_back(test::ReadFile(png));
    }
    EXPECT_FALSE(frames[0].empty());
    EXPECT_TRUE(frames[0] == frames[1]);
}

}  // namespace
}  // namespace mv::mapmaker
