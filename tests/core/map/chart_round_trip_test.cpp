// Cells written by the cell writer read back, from files and from archive members, with every
// table as written.
#include <gtest/gtest.h>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/map/cells/chart.h"
#include "core/map/cells/chart_load_context.h"
#include "core/map/cells/map_archive.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using cellwriter::CellContents;

void ExpectSameTables(const jChart& chart, const CellContents& cell) {
    ASSERT_TRUE(chart.IsLoaded());
    EXPECT_EQ(chart.BodySize(), cellwriter::ComputeBodySize(cell));
    EXPECT_TRUE(std::equal(cell.leadingBytes.begin(), cell.leadingBytes.end(),
                           chart.LeadingBytes().begin()));
    EXPECT_EQ(chart.Geo()->DatumName(), cell.datum);
    EXPECT_EQ(chart.GetScale(), cell.scale);
    EXPECT_EQ(chart.GetGeoParameter(), cell.unitFactor);

    ASSERT_EQ(chart.PointCount(), cell.points->size() + 1);
    for (u32 i = 0; i < cell.points->size(); ++i) {
        EXPECT_EQ(chart.GetPoint(i + 1), (*cell.points)[i]);
    }
    ASSERT_EQ(chart.LineCount(), cell.lines->size() + 1);
    for (u32 i = 0; i < cell.lines->size(); ++i) {
        const std::vector<IntPoint>& points = (*cell.lines)[i].points;
        const ChartLine line = chart.GetLine(i + 1);
        ASSERT_EQ(GetLinePointCount(line), points.size());
        for (u32 p = 0; p < points.size(); ++p)
            EXPECT_EQ(GetLinePoint(line, p), points[p]);
        // The stored extreme index must name the true extremes.
        IntPoint min, max;
        LineBounds(line, min, max);
        for (const IntPoint& p : points) {
            EXPECT_LE(min.x, p.x);
            EXPECT_LE(min.y, p.y);
            EXPECT_GE(max.x, p.x);
            EXPECT_GE(max.y, p.y);
        }
    }
    ASSERT_EQ(chart.AreaCount(), cell.areas->size() + 1);
    for (u32 i = 0; i < cell.areas->size(); ++i) {
        const ChartArea area = chart.GetArea(i + 1);
        ASSERT_EQ(GetRefCount(area), (*cell.areas)[i].size());
        for (u32 r = 0; r < GetRefCount(area); ++r) {
            EXPECT_EQ(GetAreaRef(area, r), (*cell.areas)[i][r]);
        }
    }
    ASSERT_EQ(chart.RefListCount(), cell.refLists->size() + 1);
    ASSERT_EQ(chart.ObjectCount(), cell.objects.size());
    for (u32 i = 0; i < cell.objects.size(); ++i) {
        const cellwriter::CellObject& written = cell.objects[i];
        const ChartObject object = chart.GetObject(i);
        EXPECT_EQ(GetObjectClass(object), written.classCode);
        ASSERT_EQ(GetAttributeCount(object), written.attributes.size());
        for (u32 a = 0; a < written.attributes.size(); ++a) {
            const ObjectAttribute attribute = GetObjectAttribute(object, a);
            const cellwriter::CellAttribute& w = written.attributes[a];
            EXPECT_EQ(GetAttributeCode(attribute), w.code);
            const u32 value = GetAttributeValue(attribute);
            switch (w.type) {
                case cellwriter::kAttrText:
                    EXPECT_EQ(chart.TextAt(value),
                              std::u16string_view(cell.textPool.data() + w.value));
                    break;
                case cellwriter::kAttrDouble:
                    EXPECT_EQ(chart.DoubleAt(value), cell.doublePool[w.value]);
                    break;
                case cellwriter::kAttrBytes:
                    EXPECT_EQ(GetAttributeType(attribute), kAttributeBytes);
                    EXPECT_EQ(*chart.BytesAt(value), cell.bytePool[w.value]);
                    break;
                default:
                    EXPECT_EQ(value, w.value);
            }
        }
    }
    ASSERT_EQ(chart.FeatureCount(), cell.features->size() + 1);
    for (u32 i = 0; i < cell.features->size(); ++i) {
        const ChartFeature feature = chart.GetFeature(i + 1);
        const cellwriter::CellFeature& w = (*cell.features)[i];
        EXPECT_EQ(GetFeatureGeoRef(feature), w.geometryReference);
        const auto object = GetFeatureObject(feature);
        ASSERT_EQ(object.has_value(), w.objectNumber != 0);
        if (object) {
            EXPECT_EQ(object->offset, chart.GetObject(w.objectNumber - 1).offset);
        }
    }
}

class ChartRoundTrip : public ::testing::Test {
protected:
    test::TempDir dir;
    CellContents cell = cellwriter::MakeSyntheticCell(7, 40, 20);
};

TEST_F(ChartRoundTrip, FromAFile) {
    ASSERT_TRUE(cellwriter::WriteCellFile(dir.path() / "cell.dat", cell));
    jChart chart;
    ASSERT_EQ(chart.LoadFile(dir.path() / "cell.dat"), kChartLoaded);
    ExpectSameTables(chart, cell);
}

TEST_F(ChartRoundTrip, FromArchiveMembersFoundWithoutRegardToCase) {
    const std::vector<u8> bytes = cellwriter::WriteCell(cell);
    ASSERT_TRUE(cellwriter::WriteZipArchive(
        dir.path() / "map.qmf", {{"Stored.Cell", bytes, false}, {"Packed.Cell", bytes, true}}));
    const MapArchive archive(dir.path() / "map.qmf");
    ASSERT_TRUE(archive.IsOpen());
    for (const char* name : {"Stored.Cell", "STORED.CELL", "packed.cell"}) {
        jChart chart;
        ASSERT_EQ(chart.LoadFromArchive(archive.Handle(), name), kChartLoaded) << name;
        ExpectSameTables(chart, cell);
    }
    jChart missing;
    EXPECT_EQ(missing.LoadFromArchive(archive.Handle(), "absent"), kChartCannotOpen);
    EXPECT_EQ(missing.LoadFromArchive(nullptr, "Stored.Cell"), kChartCannotOpen);
}

TEST_F(ChartRoundTrip, EmptyAndSmallTables) {
    CellContents small;
    small.scale = 5000.0;
    small.unitFactor = 10.0;
    small.points.emplace();  // only entry 0
    small.lines = std::vector<cellwriter::CellLine>{{}, {{{1, 2}, {3, 4}}, std::nullopt}};
    ASSERT_TRUE(cellwriter::WriteCellFile(dir.path() / "small.dat", small));
    jChart chart;
    ASSERT_EQ(chart.LoadFile(dir.path() / "small.dat"), kChartLoaded);
    EXPECT_EQ(chart.PointCount(), 1u);
    EXPECT_EQ(chart.GetPoint(0), (IntPoint{0, 0}));
    EXPECT_EQ(chart.LineCount(), 3u);
    EXPECT_EQ(GetLinePointCount(chart.GetLine(1)), 0u);
    EXPECT_EQ(GetLinePoints(chart.GetLine(1)), nullptr);
    EXPECT_EQ(chart.AreaCount(), 0u);
    EXPECT_EQ(chart.FeatureCount(), 0u);
    IntPoint before, joint, after;
    EXPECT_EQ(GetLineJoint(chart, 2, -2, before, joint, after), 1);
    EXPECT_EQ(GetLineJoint(chart, 1, 2, before, joint, after), 0);  // line 1 has no points
    EXPECT_EQ(GetLineJoint(chart, 9, 2, before, joint, after), 0);
}

TEST_F(ChartRoundTrip, LineJointInTravelDirection) {
    CellContents joints;
    joints.scale = 5000.0;
    joints.unitFactor = 10.0;
    joints.lines.emplace();
    for (int l = 1; l <= 4; ++l) {
        cellwriter::CellLine& line = joints.lines->emplace_back();
        for (int p = 0; p < 4; ++p)
            line.points.push_back({l * 100 + p, p});
    }
    ASSERT_TRUE(cellwriter::WriteCellFile(dir.path() / "joints.dat", joints));
    jChart chart;
    ASSERT_EQ(chart.LoadFile(dir.path() / "joints.dat"), kChartLoaded);
    IntPoint before, joint, after;
    ASSERT_EQ(GetLineJoint(chart, -4, 2, before, joint, after), 1);
    EXPECT_EQ(joint, (IntPoint{400, 0}));
    EXPECT_EQ(before, (IntPoint{401, 1}));
    EXPECT_EQ(after, (IntPoint{201, 1}));
    ASSERT_EQ(GetLineJoint(chart, 3, -1, before, joint, after), 1);
    EXPECT_EQ(joint, (IntPoint{303, 3}));
    EXPECT_EQ(before, (IntPoint{302, 2}));
    EXPECT_EQ(after, (IntPoint{102, 2}));
}

TEST_F(ChartRoundTrip, ZipSourceSeeksForwardOnly) {
    std::vector<u8> bytes(2000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<u8>(i);
    ASSERT_TRUE(cellwriter::WriteZipArchive(dir.path() / "a.zip", {{"m", bytes, true}}));
    const MapArchive archive(dir.path() / "a.zip");
    ZipLoadContext source(archive.Handle(), "M");
    ASSERT_TRUE(source.IsOpen());
    u8 byte = 0;
    u32 position = 0;
    for (u32 skip : {256u, 257u, 512u, 0u}) {
        ASSERT_EQ(source.Skip(skip), kChartLoaded);
        position += skip;
        ASSERT_EQ(source.Read(1, &byte), kChartLoaded);
        EXPECT_EQ(byte, static_cast<u8>(position));
        ++position;
    }
    EXPECT_EQ(source.Seek(position), kChartLoaded);
    EXPECT_EQ(source.Seek(position - 1), kChartBadFormat);
    EXPECT_EQ(source.Seek(1999), kChartLoaded);
    ASSERT_EQ(source.Read(1, &byte), kChartLoaded);
    EXPECT_EQ(byte, static_cast<u8>(1999));
    EXPECT_EQ(source.Read(1, &byte), kChartShortRead);
}

}  // namespace
}  // namespace mv
