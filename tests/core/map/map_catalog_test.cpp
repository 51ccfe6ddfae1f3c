#include "core/map/context/map_catalog.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/map/cells/packed_record.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

std::vector<u8> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class Catalog : public ::testing::Test {
protected:
    // Writes an archive of a Catalog and further members and parses it.
    i32 Parse(std::string_view catalogText, std::vector<cellwriter::ZipMember> members = {}) {
        members.push_back({"Catalog", Bytes(catalogText), true});
        EXPECT_TRUE(cellwriter::WriteZipArchive(path, members));
        return context.catalog.ParseCatalog(path);
    }

    test::TempDir dir;
    std::filesystem::path path = dir.path() / "map.qmf";
    jContext context{4.0};
    MapCatalog& catalog = context.catalog;
};

TEST_F(Catalog, DirectivesAndCells) {
    ASSERT_EQ(Parse("#title:Liechtenstein and a much longer title than fits\r\n"
                    "#loctitle:FL\n#copyright:OSM\n#codepage:1252\n#version:7\n#subversion:3\n"
                    "#scale:25000\n#coverage:cover\n# a comment\n\n"
                    "1 47.3 9.4 47.0 9.7\n"
                    "   *&@all 47.2 9.5 47.1 9.6 0 0 3\n"
                    "plain 47.3 9.4 47.0 9.7 10000 200000 1\n"),
              kCatalogParsed);
    EXPECT_EQ(catalog.title, "Liechtenstein and a much longer");
    EXPECT_EQ(catalog.localTitle, "FL");
    EXPECT_EQ(catalog.copyright, "OSM");
    EXPECT_EQ(catalog.codePage, 1252);
    EXPECT_EQ(catalog.version, 7);
    EXPECT_EQ(catalog.subversion, 3);
    EXPECT_EQ(catalog.scale, 25000);
    EXPECT_NEAR(catalog.extent[0], 47.3 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(catalog.extent[3], 9.7 * kRadiansPerDegree, 1e-12);
    ASSERT_EQ(catalog.cells.size(), 2u);
    const CatalogCell& all = catalog.cells[0];
    EXPECT_TRUE(all.HasStarFlag() && all.HasAmpFlag() && all.IsRoutingCell());
    EXPECT_EQ(all.GetMemberName(), "all");
    EXPECT_EQ(all.maxScale, 0x7fffffff);
    EXPECT_EQ(all.drawOrder, 3);
    EXPECT_EQ(catalog.starCellCount, 1);
    EXPECT_FLOAT_EQ(all.north, static_cast<f32>(47.2 * kRadiansPerDegree));
    const CatalogCell& plain = catalog.cells[1];
    EXPECT_FALSE(plain.HasStarFlag() || plain.HasAmpFlag() || plain.IsRoutingCell());
    EXPECT_EQ(plain.minScale, 10000);
    EXPECT_EQ(plain.maxScale, 200000);

    // Shown above minScale up to maxScale, where the rectangles overlap.
    struct Case {
        f64 scale;
        f64 north, west, south, east;
        bool shown;
    };
    for (const Case& c :
         {Case{50000, 47.2, 9.5, 47.1, 9.6, true}, Case{10000, 47.2, 9.5, 47.1, 9.6, false},
          Case{200000, 47.2, 9.5, 47.1, 9.6, true}, Case{200001, 47.2, 9.5, 47.1, 9.6, false},
          Case{50000, 46.9, 9.5, 46.8, 9.6, false}}) {
        EXPECT_EQ(
            plain.MatchesView(c.scale, c.north * kRadiansPerDegree, c.west * kRadiansPerDegree,
                              c.south * kRadiansPerDegree, c.east * kRadiansPerDegree),
            c.shown)
            << c.scale;
    }
    EXPECT_TRUE(all.MatchesView(1e9, 47.2 * kRadiansPerDegree, 9.5 * kRadiansPerDegree,
                                47.1 * kRadiansPerDegree, 9.6 * kRadiansPerDegree));
}

TEST_F(Catalog, Results) {
    struct Case {
        std::string_view text;
        i32 result;
    };
    for (const Case& c : {Case{"2 47.3 9.4 47.0 9.7\n", kCatalogBadFormat},
                          Case{"1 47.3 9.4 47.0\n", kCatalogBadFormat},
                          Case{"1 47.3 9.4 47.0 9.7\n1 47 9 46 9 0 0\n", kCatalogBadFormat},
                          Case{"1 47.3 9.4 47.0 9.7\n1 47 9 46 9 0 0 1\n", kCatalogParsed}}) {
        EXPECT_EQ(Parse(c.text), c.result) << c.text;
        EXPECT_EQ(catalog.HasDocument(), c.result == kCatalogParsed) << c.text;
    }

    // What the archive holds: a Catalog found in other letters, missing, damaged or too large.
    // The Catalog is the first member, its local header at the start of the archive.
    const auto damageData = [](std::vector<u8>& zip) {
        // Block type 3 does not exist in deflate, so inflating fails at once.
        zip[30 + LoadU16(&zip[26]) + LoadU16(&zip[28])] = 0xFF;
    };
    const auto declareTooLarge = [](std::vector<u8>& zip) {
        const u32 size = static_cast<u32>(kMaxMemberText + 1);
        StoreU32(&zip[22], size);
        // The central directory's entry, found through the end record, says the same.
        const u32 central = LoadU32(&zip[zip.size() - 22 + 16]);
        StoreU32(&zip[central + 24], size);
    };
    struct ArchiveCase {
        std::string_view member;
        void (*damage)(std::vector<u8>&);
        i32 result;
    };
    for (const ArchiveCase& c : {ArchiveCase{"CATALOG", nullptr, kCatalogParsed},
                                 ArchiveCase{"Other", nullptr, kCatalogBadFormat},
                                 ArchiveCase{"Catalog", damageData, kCatalogReadError},
                                 ArchiveCase{"Catalog", declareTooLarge, kCatalogNoMemory}}) {
        ASSERT_TRUE(cellwriter::WriteZipArchive(
            path, {{std::string(c.member), Bytes("1 47.3 9.4 47.0 9.7\n"), true}}));
        if (c.damage != nullptr) {
            std::ifstream in(path, std::ios::binary);
            std::vector<u8> zip((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
            in.close();
            c.damage(zip);
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(zip.data()),
                       static_cast<std::streamsize>(zip.size()));
        }
        EXPECT_EQ(catalog.ParseCatalog(path), c.result) << c.member;
        EXPECT_EQ(catalog.HasDocument(), c.result == kCatalogParsed) << c.member;
    }

    // Not an archive: whatever was open stays open.
    ASSERT_EQ(Parse("#title:Kept\n1 47.3 9.4 47.0 9.7\n"), kCatalogParsed);
    std::ofstream(dir.path() / "text.qmf") << "not a zip";
    EXPECT_EQ(catalog.ParseCatalog(dir.path() / "text.qmf"), kCatalogNotArchive);
    EXPECT_EQ(catalog.title, "Kept");
    EXPECT_TRUE(catalog.HasDocument());
}

// A map is known as one of the older edition's by the plain cell shown at its most detailed
// scales: its overview and its routing cell may be of the system both editions read.
TEST_F(Catalog, TheDetailCellTellsAMapOfTheGridSystem) {
    cellwriter::CellContents grid = cellwriter::MakeSyntheticCell(4, 4, 3);
    grid.projection = cellwriter::kProjectionCodeGrid;
    const std::vector<u8> gridCell = cellwriter::WriteCell(grid);
    const std::vector<u8> mercatorCell =
        cellwriter::WriteCell(cellwriter::MakeSyntheticCell(5, 5, 3));
    const std::string catalogText =
        "1 47.3 9.4 47.0 9.7\noverview 90 -180 -90 180 100000 0 0\n"
        "*@roads 90 -180 -90 180 0 0 1\ndetail 90 -180 -90 180 0 100000 2\n";
    const struct {
        const char* what;
        std::string catalog;
        std::vector<cellwriter::ZipMember> members;
        bool foreign;
    } cases[] = {
        {"grid detail",
         catalogText,
         {{"overview", mercatorCell, true},
          {"roads", mercatorCell, true},
          {"detail", gridCell, true}},
         true},
        {"grid overview and routing cell",
         catalogText,
         {{"overview", gridCell, true}, {"roads", gridCell, true}, {"detail", mercatorCell, true}},
         false},
        {"detail missing", catalogText, {{"overview", gridCell, true}}, false},
        {"no plain cell",
         "1 47.3 9.4 47.0 9.7\n*@roads 90 -180 -90 180 0 0 1\n",
         {{"roads", gridCell, true}},
         false},
        {"no Catalog", "", {{"detail", gridCell, true}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<cellwriter::ZipMember> members = c.members;
        if (!c.catalog.empty()) members.push_back({"Catalog", Bytes(c.catalog), true});
        ASSERT_TRUE(cellwriter::WriteZipArchive(path, members));
        EXPECT_EQ(MapCatalog::FirstCellHasForeignSystem(path), c.foreign);
    }
    // A single cell, and what is not a file, are no map archive.
    std::ofstream(dir.path() / "grid.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(gridCell.data()),
               static_cast<std::streamsize>(gridCell.size()));
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.qmf").c_str(), 0600), 0);
    for (const char* name : {"grid.dat", "fifo.qmf", "missing.qmf"})
        EXPECT_FALSE(MapCatalog::FirstCellHasForeignSystem(dir.path() / name)) << name;
}

TEST_F(Catalog, OnlyDirectivesKeepThePreviousExtent) {
    catalog.extent = {1.0, 2.0, 3.0, 4.0};
    ASSERT_EQ(Parse("#title:Empty\n"), kCatalogParsed);
    EXPECT_TRUE(catalog.cells.empty());
    EXPECT_EQ(catalog.extent, (std::array<f64, 4>{1.0, 2.0, 3.0, 4.0}));
}

TEST_F(Catalog, LongNamesAreBounded) {
    const std::string longName(300, 'n');
    ASSERT_EQ(Parse("1 47.3 9.4 47.0 9.7\n" + longName + " 47 9 46 9 0 0 1 <" +
                    std::string(100, 'L') + ">\n"),
              kCatalogParsed);
    EXPECT_EQ(catalog.cells[0].name, std::string(27, 'n'));
    EXPECT_EQ(catalog.layerNames[0], std::string(63, 'L'));
}

TEST_F(Catalog, MemoryThatRunsOutResetsTheDocument) {
    std::string text = "#*style\n#*missing\n1 47.3 9.4 47.0 9.7\n";
    for (int i = 0; i < 40; ++i)
        text += "c" + std::to_string(i) + " 47 9 46 9 0 0 1\n#*style\n";
    const std::vector<cellwriter::ZipMember> style = {
        {"style", Bytes("1|Road|2|Arial:9|3\n"), true}};
    ASSERT_EQ(Parse(text, style), kCatalogParsed);
    // A fresh document each time: the one parsed before keeps its vectors' room.
    const int allocations = [&] {
        MapCatalog fresh;
        const test::ScriptedHeap counting(0, false);
        EXPECT_EQ(fresh.ParseCatalog(path), kCatalogParsed);
        return counting.attempts;
    }();
    ASSERT_GT(allocations, 4);
    for (int grants = 0; grants < allocations; ++grants) {
        const test::ErrorLogCapture log;
        MapCatalog refused;
        {
            const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
            EXPECT_EQ(refused.ParseCatalog(path), kCatalogNoMemory) << grants;
        }
        SetOutOfMemory(false);
        EXPECT_FALSE(refused.HasDocument()) << grants;
        EXPECT_TRUE(refused.cells.empty() && refused.styles.empty()) << grants;
        EXPECT_NE(log.Contents().find("no memory for the Catalog of"), std::string::npos);
    }
    EXPECT_EQ(catalog.cells.size(), 40u);
    EXPECT_EQ(catalog.styles.size(), 41u);  // the missing member's record is dropped
    EXPECT_EQ(catalog.styles.back().face, "Arial");
}

TEST_F(Catalog, ACatalogBeyondSixteenMegabytesIsNotRead) {
    std::string text = "1 47.3 9.4 47.0 9.7\n";
    text.resize(std::size_t{16} << 20, '\n');
    ASSERT_EQ(Parse(text), kCatalogParsed);
    text += '\n';
    const test::ErrorLogCapture log;
    EXPECT_EQ(Parse(text), kCatalogNoMemory);
    EXPECT_FALSE(catalog.HasDocument());
    EXPECT_NE(log.Contents().find("no memory for a Catalog of up to 16777216 bytes"),
              std::string::npos);
}

TEST_F(Catalog, FlagsAreTheFirstThreeCharactersOnly) {
    ASSERT_EQ(Parse("1 47.3 9.4 47.0 9.7\n***@deep 47 9 46 9 0 0 1\n@@@&x 47 9 46 9 0 0 1\n"),
              kCatalogParsed);
    ASSERT_EQ(catalog.cells.size(), 2u);
    EXPECT_TRUE(catalog.cells[0].HasStarFlag());
    EXPECT_FALSE(catalog.cells[0].IsRoutingCell());
    EXPECT_TRUE(catalog.cells[1].IsRoutingCell());
    EXPECT_FALSE(catalog.cells[1].HasAmpFlag());
}

TEST_F(Catalog, OnlyOffAfterTheLayerNameHidesIt) {
    ASSERT_EQ(Parse("1 47.3 9.4 47.0 9.7\n#layer <Offices>\na 47 9 46 9 0 0 1\n"
                    "b 47 9 46 9 0 0 1 <Coffee>\n#layer off <Trails>\nc 47 9 46 9 0 0 1\n"
                    "#layer <Tracks>off\nd 47 9 46 9 0 0 1\n"),
              kCatalogParsed);
    ASSERT_EQ(catalog.cells.size(), 4u);
    EXPECT_EQ(catalog.cells[0].layer, 1);
    EXPECT_EQ(catalog.cells[1].layer, 2);
    EXPECT_EQ(catalog.cells[2].layer, 3);
    EXPECT_EQ(catalog.cells[3].layer, -4);
}

TEST_F(Catalog, Layers) {
    std::string text =
        "1 47.3 9.4 47.0 9.7\n#layer <Roads> off\na 47 9 46 9 0 0 1\n"
        "b 47 9 46 9 0 0 1\nc 47 9 46 9 0 0 1 <Rivers>\n#layer\n"
        "d 47 9 46 9 0 0 1\n";
    for (int i = 3; i <= 33; ++i) {
        text += "x" + std::to_string(i) + " 47 9 46 9 0 0 1 <L" + std::to_string(i) + ">\n";
    }
    ASSERT_EQ(Parse(text), kCatalogParsed);
    const auto layerOf = [&](std::size_t i) { return catalog.cells[i].layer; };
    EXPECT_EQ(layerOf(0), -1);
    EXPECT_EQ(layerOf(1), -1);
    EXPECT_EQ(layerOf(2), 2);
    EXPECT_EQ(layerOf(3), 0);
    EXPECT_EQ(layerOf(4 + 29), 32);
    EXPECT_EQ(layerOf(4 + 30), 0);  // a 33rd layer has no number
    EXPECT_EQ(catalog.layerNames.size(), 32u);
    EXPECT_EQ(catalog.GetHiddenLayerMask(), 1u);

    catalog.SetLayerVisible(1, true);
    catalog.SetLayerVisible(1, true);
    EXPECT_EQ(layerOf(0), 1);
    EXPECT_EQ(layerOf(1), 1);
    catalog.SetLayerVisible(-1, false);
    EXPECT_EQ(layerOf(0), -1);
    catalog.SetLayerVisible(2, false);
    EXPECT_EQ(layerOf(2), -2);
    EXPECT_EQ(catalog.GetHiddenLayerMask(), 3u);
    catalog.SetLayerVisible(40, false);  // no such layer

    EXPECT_TRUE(IsLayerVisible(0, 0xFFFFFFFF));
    EXPECT_FALSE(IsLayerVisible(-2, 2));
    EXPECT_TRUE(IsLayerVisible(3, 2));
    EXPECT_TRUE(IsLayerVisible(40, 0xFFFFFFFF));
    EXPECT_TRUE(IsLayerVisible(-32768, 0xFFFFFFFF));
}

TEST_F(Catalog, StyleMembers) {
    ASSERT_EQ(Parse("#*style.one\n#*missing\n#*broken\n#*STYLE.TWO\n1 47.3 9.4 47.0 9.7\n",
                    {{"style.one", Bytes("1|Main road|5|DejaVu Sans:12|7\r\nignored"), false},
                     {"broken", Bytes("x|nothing"), false},
                     {"style.two", Bytes("2|Lake"), true}}),
              kCatalogParsed);
    ASSERT_EQ(catalog.styles.size(), 2u);
    const StyleRecord& road = catalog.styles[0];
    EXPECT_EQ(road.name, "Main road");
    EXPECT_EQ(road.source, "*style.one");
    EXPECT_EQ(road.face, "DejaVu^Sans");
    EXPECT_EQ(road.size, 12);
    EXPECT_EQ(road.value2, 5);
    EXPECT_EQ(road.value3, 7);
    EXPECT_EQ(catalog.styles[1].name, "Lake");

    std::ofstream(dir.path() / "map.road.txt") << "9|Main road|1|Arial|2\n";
    ASSERT_TRUE(ReadStyleLine(catalog, dir.path() / "map.road.txt"));
    ASSERT_EQ(catalog.styles.size(), 2u);
    EXPECT_EQ(catalog.styles[0].face, "Arial");
    EXPECT_EQ(catalog.styles[0].source, (dir.path() / "map.road.txt").string());
    EXPECT_FALSE(ReadStyleLine(catalog, dir.path() / "none.txt"));
}

// Only the first line's first 254 characters are the style: a list file of 64 GiB without a line
// feed (sparse, so it costs the disk nothing) is read no further than that, and a FIFO in a list
// file's place is passed over without waiting for a writer.
TEST(StyleLine, ReadsNoMoreThanTheFirstLinesLimit) {
    test::TempDir dir;
    MapCatalog catalog;
    const auto huge = dir.path() / "map.road.txt";
    std::ofstream(huge) << "9|Main road|1|Arial|2";
    std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
    ASSERT_TRUE(ReadStyleLine(catalog, huge));
    ASSERT_EQ(catalog.styles.size(), 1u);
    EXPECT_EQ(catalog.styles[0].name, "Main road");
    EXPECT_EQ(catalog.styles[0].face, "Arial");

    const auto fifo = dir.path() / "map.fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadStyleLine(catalog, fifo));
}

TEST(StyleLine, Fields) {
    const std::string longLine = "1|" + std::string(600, 'x');
    const std::string longName(47, 'x');
    struct Case {
        std::string_view line;
        bool ok;
        std::string_view name, face;
        i16 value2, size, value3;
    };
    for (const Case& c :
         {Case{"1|Main road|5|Tahoma|7", true, "Main road", "Tahoma", 5, 14, 7},
          Case{"1|Road|5|Tahoma:0|7", true, "Road", "Tahoma", 5, 14, 7},
          Case{"1|Road|5|Tahoma:18", true, "Road", "Tahoma", 5, 18, 0},
          Case{"1|Road", true, "Road", "", 0, 0, 0}, Case{"1", false, "", "", 0, 0, 0},
          Case{"", false, "", "", 0, 0, 0}, Case{longLine, true, longName, "", 0, 0, 0}}) {
        StyleRecord record;
        ASSERT_EQ(ParseStyleLine(c.line, record), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.face, c.face);
        EXPECT_EQ(record.value2, c.value2);
        EXPECT_EQ(record.size, c.size);
        EXPECT_EQ(record.value3, c.value3);
    }
}

TEST_F(Catalog, KeyedMembers) {
    std::vector<u8> member(6 + 3 * 12);
    StoreI16(member.data(), 880);
    StoreI32(member.data() + 2, 3);
    const auto entry = [&](int i, i32 key, u32 offset, u32 size) {
        StoreI32(member.data() + 6 + 12 * i, key);
        StoreU32(member.data() + 10 + 12 * i, offset);
        StoreU32(member.data() + 14 + 12 * i, size);
    };
    entry(0, 10, 0, 5);
    entry(1, 20, 5, 2000);
    entry(2, 30, 0, 0x80000000u);
    member.insert(member.end(), {'h', 'e', 'l', 'l', 'o'});
    for (int i = 0; i < 2000; ++i)
        member.push_back(static_cast<u8>(i * 7));
    ASSERT_EQ(Parse("1 47.3 9.4 47.0 9.7\n", {{"address", member, true}}), kCatalogParsed);

    std::vector<u8> buffer(2000);
    EXPECT_EQ(catalog.ReadMember("address", 10, buffer), 5);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 5), "hello");
    EXPECT_EQ(catalog.ReadMember("ADDRESS", 20, std::span(buffer).first(1023)), -2000);
    EXPECT_EQ(catalog.ReadMember("address", 20, buffer), 2000);
    EXPECT_EQ(buffer[1999], static_cast<u8>(1999 * 7));
    EXPECT_EQ(catalog.ReadMember("address", 30, buffer), 0);  // 2 GiB cannot be meant
    EXPECT_EQ(catalog.ReadMember("address", 40, buffer), 0);
    EXPECT_EQ(catalog.ReadMember("none", 10, buffer), 0);
}

TEST_F(Catalog, UnloadCellsAndTheRoutingChart) {
    const std::vector<u8> cell = cellwriter::WriteCell(cellwriter::MakeSyntheticCell(3, 5, 4));
    ASSERT_EQ(Parse("1 47.3 9.4 47.0 9.7\n@first 47 9 46 9 0 0 1\nplain 47 9 46 9 0 0 1\n"
                    "*star 47 9 46 9 0 0 1\n@second 47 9 46 9 0 0 1\n",
                    {{"first", cell, true},
                     {"plain", cell, true},
                     {"star", cell, true},
                     {"second", cell, true}}),
              kCatalogParsed);
    const auto load = [&](std::size_t i) {
        auto* chart = new jCtxChart;
        ASSERT_EQ(chart->LoadFromArchive(catalog.Archive(), catalog.cells[i].GetMemberName()),
                  kChartLoaded);
        ASSERT_TRUE(chart->Attach(context));
        catalog.cells[i].chart = chart;
    };
    for (std::size_t i : {0, 1, 2})
        load(i);
    // The search from the end meets the unloaded second routing cell first.
    EXPECT_EQ(context.GetLoadedRoutingChart(), nullptr);
    catalog.routingIndex = 0;
    EXPECT_EQ(context.GetLoadedRoutingChart(), catalog.cells[0].chart);

    context.redraw = false;
    EXPECT_EQ(context.UnloadCells(), 1);
    EXPECT_FALSE(context.redraw);
    EXPECT_EQ(catalog.cells[1].chart, nullptr);
    EXPECT_NE(catalog.cells[2].chart, nullptr);

    // A chart destroyed from the context's side leaves no dangling cell behind.
    delete catalog.cells[2].chart;
    EXPECT_EQ(catalog.cells[2].chart, nullptr);
    catalog.Reset();
    EXPECT_FALSE(catalog.HasDocument());
    EXPECT_EQ(catalog.routingIndex, -1);
    EXPECT_NE(context.attachedCharts, nullptr);  // the context still owns the routing chart
}

}  // namespace
}  // namespace mv
