#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "cellwriter/cell_writer.h"
#include "cellwriter/grid_cell.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"
#include "core/map/geometry/geo_mercator.h"
#include "core/map/hand_cell.h"
#include "core/map/support/alloc.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class ChartReader : public ::testing::Test {
protected:
    u32 Load(const std::vector<u8>& bytes, jChart& chart) {
        const std::filesystem::path path = dir.path() / "cell.dat";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return chart.LoadFile(path);
    }
    u32 Load(const std::vector<u8>& bytes) {
        jChart chart;
        const u32 result = Load(bytes, chart);
        EXPECT_EQ(chart.IsLoaded(), result == kChartLoaded);
        if (result != kChartLoaded) {
            EXPECT_EQ(chart.Geo(), nullptr);
            EXPECT_EQ(chart.BodySize(), 0u);
        }
        return result;
    }

    test::TempDir dir;
};

TEST_F(ChartReader, ReadsTheHandAssembledCell) {
    jChart chart;
    ASSERT_EQ(Load(test::HandCell{}.Bytes(), chart), kChartLoaded);
    EXPECT_EQ(chart.BodySize(), 240u);
    EXPECT_EQ(chart.LeadingBytes()[0], 0xA0);
    EXPECT_EQ(chart.LeadingBytes()[15], 0xAF);
    ASSERT_NE(chart.Geo(), nullptr);
    EXPECT_EQ(chart.Geo()->DatumName(), "W84");
    EXPECT_EQ(chart.GetScale(), 10000.0);
    EXPECT_EQ(chart.GetGeoParameter(), 100.0);
    EXPECT_EQ(chart.Geo()->RefGeo(), (GeoPoint{0.8, 0.16}));
    ASSERT_EQ(chart.Geo()->ProjectionCode(), kProjectionMercator);
    EXPECT_EQ(static_cast<const jGeoMercator*>(chart.Geo())->StandardParallel(), 0.8);

    EXPECT_EQ(chart.DoubleCount(), 1u);
    EXPECT_EQ(chart.TextUnitCount(), 5u);
    EXPECT_EQ(chart.BytePoolSize(), 2u);
    EXPECT_EQ(chart.PointCount(), 2u);
    EXPECT_EQ(chart.LineCount(), 3u);
    EXPECT_EQ(chart.AreaCount(), 3u);
    EXPECT_EQ(chart.RefListCount(), 2u);
    EXPECT_EQ(chart.ObjectCount(), 2u);
    EXPECT_EQ(chart.FeatureCount(), 5u);

    EXPECT_EQ(chart.GetPoint(0), (IntPoint{0, 0}));
    EXPECT_EQ(chart.GetPoint(1), (IntPoint{10, 20}));

    EXPECT_EQ(GetLinePointCount(chart.GetLine(0)), 0u);
    const ChartLine line = chart.GetLine(1);
    ASSERT_EQ(GetLinePointCount(line), 3u);
    EXPECT_EQ(GetLinePointSize(line), 2u);
    EXPECT_EQ(GetLinePoint(line, 2), (IntPoint{40, -10}));
    IntPoint min, max;
    LineBounds(line, min, max);
    EXPECT_EQ(min, (IntPoint{0, -10}));
    EXPECT_EQ(max, (IntPoint{100, 50}));

    ASSERT_EQ(GetRefCount(chart.GetArea(1)), 1u);
    ASSERT_TRUE(AreaBounds(chart.GetArea(1), chart, min, max));
    EXPECT_EQ(min, (IntPoint{0, -10}));
    EXPECT_EQ(max, (IntPoint{100, 50}));
    // Each extreme of area 2 comes from the line its index names: positions 0, 1, 1, 0.
    ASSERT_EQ(GetRefCount(chart.GetArea(2)), 2u);
    ASSERT_TRUE(AreaBounds(chart.GetArea(2), chart, min, max));
    EXPECT_EQ(min, (IntPoint{0, -20}));
    EXPECT_EQ(max, (IntPoint{130, 50}));
    EXPECT_FALSE(AreaBounds(chart.GetArea(0), chart, min, max));
    const ChartRefList list = chart.GetRefList(1);
    ASSERT_EQ(GetRefCount(list), 2u);
    EXPECT_EQ(GetListRef(list, 0), (1u << 8) | 4);

    const ChartObject first = chart.GetObject(0);
    EXPECT_EQ(GetObjectClass(first), 1651);
    ASSERT_EQ(GetAttributeCount(first), 3u);
    EXPECT_EQ(chart.ObjectName(first), u"Main");
    const auto limit = FindAttribute(first, kAttributeMinScale);
    ASSERT_TRUE(limit);
    EXPECT_EQ(GetAttributeValue(*limit), 5000u);
    const auto number = FindAttribute(first, 300);
    ASSERT_TRUE(number);
    EXPECT_EQ(chart.DoubleAt(GetAttributeValue(*number)), 2.5);
    EXPECT_FALSE(FindAttribute(first, 999));

    const ChartObject second = chart.GetObject(1);
    EXPECT_EQ(GetAttributeCount(second), 1u);
    const auto bytes = FindAttribute(second, 400);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(GetAttributeType(*bytes), kAttributeBytes);
    EXPECT_EQ(*chart.BytesAt(GetAttributeValue(*bytes)), 9);
    EXPECT_EQ(chart.ObjectName(second), u"");

    EXPECT_FALSE(GetFeatureObject(chart.GetFeature(0)));
    const auto featureObject = GetFeatureObject(chart.GetFeature(2));
    ASSERT_TRUE(featureObject);
    EXPECT_EQ(GetObjectClass(*featureObject), 1652);
    EXPECT_FALSE(GetFeatureObject(chart.GetFeature(3)));
    EXPECT_EQ(GetFeatureGeoRef(chart.GetFeature(4)), (1u << 8) | 8);
}

TEST_F(ChartReader, EveryTruncationIsAShortRead) {
    const std::vector<u8> bytes = test::HandCell{}.Bytes();
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(Load({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)}),
                  kChartShortRead)
            << size;
    }
}

TEST_F(ChartReader, AWrongMagicOrVersionIsSeenBeforeTheFileEnds) {
    test::HandCell wrongMagic;
    wrongMagic.magic = 0x7462;
    const std::vector<u8> notACell = wrongMagic.Bytes();
    EXPECT_EQ(Load({notACell.begin(), notACell.begin() + 2}), kChartBadFormat);
    test::HandCell wrongVersion;
    wrongVersion.version = 0x0101;
    const std::vector<u8> newerCell = wrongVersion.Bytes();
    EXPECT_EQ(Load({newerCell.begin(), newerCell.begin() + 4}), kChartBadFormat);
}

TEST_F(ChartReader, RefusesBrokenCells) {
    struct Case {
        const char* what;
        std::function<void(test::HandCell&)> breakIt;
        u32 result;
    };
    const f64 nan = std::numeric_limits<f64>::quiet_NaN();
    const Case cases[] = {
        {"magic", [](auto& c) { c.magic = 0x7462; }, kChartBadFormat},
        {"version 0x0101", [](auto& c) { c.version = 0x0101; }, kChartBadFormat},
        {"format 336", [](auto& c) { c.formatCode = 336; }, kChartBadFormat},
        {"format 338", [](auto& c) { c.formatCode = 338; }, kChartBadFormat},
        {"projection 2", [](auto& c) { c.projection = 2; }, kChartUnsupportedProjection},
        {"body size too small", [](auto& c) { c.bodySize = 239; }, kChartBadFormat},
        {"text pool past the block", [](auto& c) { c.textUnits = 0x7FFFFFFF; }, kChartBadFormat},
        {"text pool unterminated", [](auto& c) { c.text.back() = u'!'; }, kChartBadFormat},
        {"scale 0", [](auto& c) { c.scale = 0.0; }, kChartBadFormat},
        {"scale 1e11", [](auto& c) { c.scale = 1e11; }, kChartBadFormat},
        {"negative unit factor", [](auto& c) { c.unitFactor = -1.0; }, kChartBadFormat},
        {"infinite unit factor",
         [](auto& c) { c.unitFactor = std::numeric_limits<f64>::infinity(); }, kChartBadFormat},
        {"true scale at the pole", [](auto& c) { c.trueScaleLatitude = 1.5707963267948966; },
         kChartBadFormat},
        {"NaN bound", [nan](auto& c) { c.boundX2 = nan; }, kChartBadFormat},
        {"line extreme position", [](auto& c) { c.lineExtremes1 = 0x13; }, kChartBadFormat},
        {"area naming an area", [](auto& c) { c.areaReference = (1 << 8) | 4; }, kChartBadFormat},
        {"area naming a missing line", [](auto& c) { c.areaReference = (3 << 8) | 2; },
         kChartBadFormat},
        {"area extreme position", [](auto& c) { c.area2Extremes1 = 0x20; }, kChartBadFormat},
        {"bit 23 in an area count", [](auto& c) { c.area2Count |= 0x800000; }, kChartBadFormat},
        {"list naming a missing line", [](auto& c) { c.listReferenceToLine = (9 << 8) | 2; },
         kChartBadFormat},
        {"list naming a missing area", [](auto& c) { c.listReferenceToArea = (3 << 8) | 4; },
         kChartBadFormat},
        {"bit 23 in a list count", [](auto& c) { c.listCount |= 0x800000; }, kChartBadFormat},
        {"text index", [](auto& c) { c.nameTextIndex = 5; }, kChartBadFormat},
        {"double index", [](auto& c) { c.doubleIndex = 1; }, kChartBadFormat},
        {"byte offset", [](auto& c) { c.byteOffset = 2; }, kChartBadFormat},
        // Type 2 is the in-memory form of a byte-pool value; a file has no business with it.
        {"byte-pool type in a file", [](auto& c) { c.byteAttributeType = 2; }, kChartBadFormat},
        {"object number", [](auto& c) { c.featureObject2 = 3; }, kChartBadFormat},
        {"missing point", [](auto& c) { c.featureReference1 = (2 << 8) | 1; }, kChartBadFormat},
        {"missing line", [](auto& c) { c.featureReference2 = (3 << 8) | 2; }, kChartBadFormat},
        {"missing area", [](auto& c) { c.featureReference3 = (3 << 8) | 4; }, kChartBadFormat},
        {"two kinds at once", [](auto& c) { c.featureReference1 = (1 << 8) | 3; }, kChartBadFormat},
        {"no kind", [](auto& c) { c.featureReference1 = (1 << 8) | 16; }, kChartBadFormat},
        {"missing list", [](auto& c) { c.featureReference4 = (2 << 8) | 8; }, kChartBadFormat},
    };
    for (const Case& c : cases) {
        test::HandCell cell;
        c.breakIt(cell);
        EXPECT_EQ(Load(cell.Bytes()), c.result) << c.what;
    }
}

// The grid system is the older edition's: to this one a well-formed grid cell is of a projection
// it does not know.
TEST_F(ChartReader, TheGridSystemIsAnUnsupportedProjection) {
    EXPECT_EQ(Load(cellwriter::WriteCell(cellwriter::MakeGridCell())), kChartUnsupportedProjection);
}

TEST_F(ChartReader, ALargerBodySizeLeavesRoomUnused) {
    test::HandCell cell;
    cell.bodySize = 4096;
    jChart chart;
    ASSERT_EQ(Load(cell.Bytes(), chart), kChartLoaded);
    EXPECT_EQ(chart.BodySize(), 4096u);
    EXPECT_EQ(chart.ObjectName(chart.GetObject(0)), u"Main");
}

TEST_F(ChartReader, NoMemoryForTheBodyLeavesTheChartEmpty) {
    const test::ErrorLogCapture log;
    jChart chart;
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(Load(test::HandCell{}.Bytes(), chart), kChartNoMemory);
    }
    EXPECT_FALSE(chart.IsLoaded());
    EXPECT_EQ(chart.Geo(), nullptr);
    EXPECT_EQ(chart.BodySize(), 0u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("no 240 bytes in ")) << log.Lines()[0];
    EXPECT_TRUE(IsOutOfMemory());
    SetOutOfMemory(false);
    // Nothing of the failed read is left to get in the way of the next one.
    EXPECT_EQ(Load(test::HandCell{}.Bytes(), chart), kChartLoaded);
}

TEST_F(ChartReader, MissingFileCannotBeOpened) {
    jChart chart;
    EXPECT_EQ(chart.LoadFile(dir.path() / "none.dat"), kChartCannotOpen);
    EXPECT_FALSE(chart.IsLoaded());
}

TEST(ChartRecords, LineBoundsOfTwoPoints) {
    // A line record followed by its points: u24 count, u32 offset of the points.
    u8 block[7 + 16] = {2, 0, 0, 7, 0, 0, 0};
    StoreI32(block + 7, 5);
    StoreI32(block + 11, -3);
    StoreI32(block + 15, -2);
    StoreI32(block + 19, 7);
    IntPoint min, max;
    LineBounds(ChartLine{{block, 0}}, min, max);
    EXPECT_EQ(min, (IntPoint{-2, -3}));
    EXPECT_EQ(max, (IntPoint{5, 7}));
}

TEST(ChartRecords, ExtremeIndexSizes) {
    struct Case {
        u32 count;
        u32 lineSize;
        u32 areaSize;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 0, 2}, Case{3, 2, 2},
                          Case{15, 2, 2}, Case{16, 4, 4}, Case{255, 4, 4}, Case{256, 8, 8},
                          Case{65535, 8, 8}, Case{65536, 16, 16}}) {
        EXPECT_EQ(LineExtremeIndexSize(c.count), c.lineSize) << c.count;
        EXPECT_EQ(AreaExtremeIndexSize(c.count), c.areaSize) << c.count;
    }
    const u8 nibbles[] = {0xE3, 0x5A};
    const ExtremePositions e = DecodeExtremes(nibbles, 2);
    EXPECT_EQ(e.minX, 14u);
    EXPECT_EQ(e.minY, 3u);
    EXPECT_EQ(e.maxX, 5u);
    EXPECT_EQ(e.maxY, 10u);
}

TEST(ChartRecords, FindAttributeReturnsTheFirstMatch) {
    // An object with two attributes of code 7, then the attributes.
    u8 block[8 + 14] = {0x73, 0x06, 2, 0};
    StoreU32(block + 4, 8);
    StoreU16(block + 8, 7);
    StoreU32(block + 11, 111);
    StoreU16(block + 15, 7);
    StoreU32(block + 18, 222);
    const auto found = FindAttribute(ChartObject{{block, 0}}, 7);
    ASSERT_TRUE(found);
    EXPECT_EQ(GetAttributeValue(*found), 111u);
    SetAttributeByte(*found, -5);
    EXPECT_EQ(GetAttributeByte(*found), -5);
}

}  // namespace
}  // namespace mv
