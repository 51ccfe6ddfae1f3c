#include "cellwriter/cell_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/map/cells/packed_record.h"
#include "support/temp_dir.h"

namespace mv::cellwriter {
namespace {

using Bytes = std::vector<u8>;
using Points = std::vector<IntPoint>;
using Lines = std::vector<CellLine>;
using RefTable = std::vector<std::vector<u32>>;
using Features = std::vector<CellFeature>;

// Offsets in a cell whose three pools are empty.
constexpr std::size_t kBodyStart = 44;
constexpr std::size_t kDatumOffset = 73;
constexpr std::size_t kScaleOffset = 95;
constexpr std::size_t kProjectionOffset = 103;
constexpr std::size_t kPointCountOffset = 152;
constexpr std::size_t kEmptyCellSize = 170;  // six table counts of 3 bytes after the points'

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes PointBytes(const Points& points) {
    Bytes bytes(8 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        StoreI32(bytes.data() + 8 * i, points[i].x);
        StoreI32(bytes.data() + 8 * i + 4, points[i].y);
    }
    return bytes;
}

Points Diagonal(i32 count) {
    Points points;
    for (i32 i = 0; i < count; ++i) {
        points.push_back({i, i});
    }
    return points;
}

TEST(CellWriter, WritesTheHeader) {
    CellContents cell;
    const Bytes standardFile = WriteCell(cell);
    Bytes expected = {0x74, 0x62, 0x00, 0x01, 0, 0, 0, 0};
    expected.resize(40);
    expected.insert(expected.end(), {0x51, 0x01, 0x00, 0x00});
    EXPECT_EQ(Slice(standardFile, 0, kBodyStart), expected);

    cell.header = {0x1234, 0x0101, 0xA1B2C3D4, {'m', 'a', 'p'}, -2, 0xBEEF};
    const Bytes oddFile = WriteCell(cell);
    const Bytes odd = Slice(oddFile, 0, kBodyStart);
    expected = {0x34, 0x12, 0x01, 0x01, 0xD4, 0xC3, 0xB2, 0xA1, 'm', 'a', 'p'};
    expected.resize(40);
    expected.insert(expected.end(), {0xFE, 0xFF, 0xEF, 0xBE});
    EXPECT_EQ(odd, expected);
    // The body is that of format 337 whatever the header says.
    EXPECT_EQ(Slice(oddFile, kBodyStart, oddFile.size()),
              Slice(standardFile, kBodyStart, standardFile.size()));
}

// A small cell written out byte by byte by hand. Its body size is
// 8 (double) + 4 (text) + 1 (byte) + 16 (points) + 7 (reference lists) + 15 (object)
// + 16 (features) = 67 = 0x43, the key of every masked field.
TEST(CellWriter, WritesASmallCellByteForByte) {
    CellContents cell;
    for (u8 i = 0; i < 16; ++i) {
        cell.leadingBytes[i] = static_cast<u8>(i + 1);
    }
    AddDouble(cell, 1.0);
    const u32 name = AddText(cell, u"A");
    AddBytes(cell, {0xAA});
    cell.bounds = {0.0, 0.0, 2.0, 0.0};
    cell.points = Points{{1, 2}};
    cell.refLists = RefTable{};
    cell.objects = {{7, 2, {{102, kAttrText, name}}}};
    cell.features = Features{{1, GeoRef(1, kRefPoint)}};
    ASSERT_EQ(ComputeBodySize(cell), 0x43u);

    const Bytes zeroMasked = {0x43, 0, 0, 0, 0x43, 0, 0, 0};
    const Bytes oneMasked = {0x43, 0, 0, 0, 0x43, 0, 0xF0, 0x3F};
    const Bytes expectedBody = Concat({
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},  // leading bytes
        {0x12, 0x01, 0x00},                                       // F = 0x43 ^ 337
        {0x42, 0, 0},                                             // nD = 1
        {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},                           // 1.0
        {0x41, 0, 0, 0},                                          // nT = 2
        {'A', 0, 0, 0},                                           // "A" and its end
        {0x42, 0, 0},                                             // nB = 1
        {0xAA},                                                   //
        {'W' ^ 0x43, '8', '4', 0, 0, 0},                          // datum
        zeroMasked,                                               // origin latitude
        zeroMasked,                                               // second parameter
        oneMasked,                                                // scale
        {1},                                                      // projection
        zeroMasked,                                               // latitude of true scale
        oneMasked,                                                // unit factor
        zeroMasked,
        zeroMasked,                                         // first corner
        {0x43, 0, 0, 0, 0x43, 0, 0, 0x40},                  // 2.0
        zeroMasked,                                         //
        {0x41, 0, 0},                                       // nP = 2
        {1, 0, 0, 0, 2, 0, 0, 0},                           // point 1
        {0x43, 0, 0},                                       // nL = 0
        {0x43, 0, 0},                                       // nA = 0
        {0x42, 0, 0},                                       // nR = 1
        {0x42, 0, 0},                                       // nO = 1
        {7, 0, 0x01, 0x80, 102, 0, kAttrText, 0, 0, 0, 0},  // the object
        {0x41, 0, 0},                                       // nF = 2
        {1, 0, 0, 0, 0x01, 0x01, 0, 0},                     // feature 1
    });
    const Bytes file = WriteCell(cell);
    ASSERT_EQ(file.size(), kBodyStart + expectedBody.size());
    EXPECT_EQ(Slice(file, kBodyStart, file.size()), expectedBody);
}

// A forced body size keys every count, the stored size and the datum, whatever the contents.
TEST(CellWriter, ForcedBodySizeMasksEveryCount) {
    const Bytes key = {0xEF, 0xCD, 0xAB};
    const Bytes one = {0xEE, 0xCD, 0xAB};
    struct Case {
        std::string name;
        std::function<void(CellContents&)> fill;
        Bytes tableCounts;
    };
    const std::vector<Case> cases = {
        {"absent tables", [](CellContents&) {}, Concat({key, key, key, key, key, key})},
        {"tables of entry 0 only",
         [](CellContents& c) {
             c.points = Points{};
             c.lines = Lines{};
             c.areas = RefTable{};
             c.refLists = RefTable{};
             c.features = Features{};
         },
         Concat({one, one, one, one, key, one})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CellContents cell;
        test.fill(cell);
        cell.bodySize = 0xABCDEF;
        const Bytes file = WriteCell(cell);
        ASSERT_EQ(file.size(), kEmptyCellSize);
        // F = S ^ 337, then the counts of the three pools (nT in four bytes).
        EXPECT_EQ(Slice(file, 60, 73), Concat({{0xBE, 0xCC, 0xAB}, key, key, {0}, key}));
        EXPECT_EQ(Slice(file, kPointCountOffset, kEmptyCellSize), test.tableCounts);
    }
}

TEST(CellWriter, MasksOnlyTheFirstFourDatumBytes) {
    struct Case {
        std::string datum;
        Bytes stored;
    };
    const std::vector<Case> cases = {
        {"W84", {'W' ^ 0x0C, '8' ^ 0x0B, '4' ^ 0x0A, 0, 0, 0}},
        {"ABCDEF", {'A' ^ 0x0C, 'B' ^ 0x0B, 'C' ^ 0x0A, 'D', 'E', 'F'}},
        {"TOOLONGER", {'T' ^ 0x0C, 'O' ^ 0x0B, 'O' ^ 0x0A, 'L', 'O', 'N'}},
        {"", {0x0C, 0x0B, 0x0A, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.datum);
        CellContents cell;
        cell.datum = test.datum;
        cell.bodySize = 0x0A0B0C;
        EXPECT_EQ(Slice(WriteCell(cell), kDatumOffset, kDatumOffset + 6), test.stored);
    }
}

TEST(CellWriter, MasksDoublesWordByWord) {
    struct Case {
        u32 bodySize;
        Bytes scale;
    };
    // 1.0 is the words 0x00000000 (low) and 0x3FF00000 (high).
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {0x010203, {0x03, 0x02, 0x01, 0, 0x03, 0x02, 0xF1, 0x3F}},
        {0x0A0B0C, {0x0C, 0x0B, 0x0A, 0, 0x0C, 0x0B, 0xFA, 0x3F}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bodySize);
        CellContents cell;
        cell.bodySize = test.bodySize;
        EXPECT_EQ(Slice(WriteCell(cell), kScaleOffset, kScaleOffset + 8), test.scale);
    }

    // The same value in cells of different body sizes is stored differently.
    CellContents small;
    CellContents larger;
    larger.points = Points{};
    EXPECT_NE(Slice(WriteCell(small), kScaleOffset, kScaleOffset + 8),
              Slice(WriteCell(larger), kScaleOffset, kScaleOffset + 8));
}

TEST(CellWriter, MasksEveryCoordinateSystemDoubleButNotTheProjection) {
    // After the projection code: two doubles of the Mercator system (and of any code but the
    // grid's), or the grid system's four spans; the bounds follow either.
    struct Case {
        u8 projection;
        std::size_t doubleCount;
    };
    for (const Case& test :
         {Case{kProjectionCodeMercator, 9}, Case{3, 9}, Case{kProjectionCodeGrid, 11}}) {
        SCOPED_TRACE(int{test.projection});
        CellContents cell;
        cell.bodySize = 0x0A0B0C;
        cell.originLatitude = 1.0;
        cell.secondParameter = 2.0;
        cell.scale = 3.0;
        cell.projection = test.projection;
        const bool grid = test.projection == kProjectionCodeGrid;
        cell.trueScaleLatitude = grid ? -1.0 : 4.0;
        cell.unitFactor = grid ? -1.0 : 5.0;
        cell.gridSpans = grid ? std::array{4.0, 5.0, 6.0, 7.0} : std::array{-1.0, -1.0, -1.0, -1.0};
        const f64 firstBound = static_cast<f64>(test.doubleCount) - 3.0;
        cell.bounds = {firstBound, firstBound + 1, firstBound + 2, firstBound + 3};
        const Bytes file = WriteCell(cell);
        EXPECT_EQ(file[kProjectionOffset], test.projection);
        // Then the six table counts.
        ASSERT_EQ(file.size(), kProjectionOffset + 1 + 8 * (test.doubleCount - 3) + 6 * 3);

        for (std::size_t i = 0; i < test.doubleCount; ++i) {
            SCOPED_TRACE(i);
            const std::size_t offset = 79 + 8 * i + (i >= 3 ? 1 : 0);
            const u64 bits = LoadU64(file.data() + offset) ^ 0x000A0B0C000A0B0Cull;
            EXPECT_EQ(std::bit_cast<f64>(bits), static_cast<f64>(i + 1));
        }
    }
}

// Two lines of 2 points, (0, 0)-(10, 10) and (-5, 20)-(3, 2): 19 bytes each.
void AddTwoLines(CellContents& cell) {
    cell.lines = Lines{{{{0, 0}, {10, 10}}, std::nullopt}, {{{-5, 20}, {3, 2}}, std::nullopt}};
}

// Where each table's count lies in a cell with empty pools, and how many table counts follow
// its records.
struct TablePlace {
    std::size_t countOffset;
    std::size_t countsAfter;
};
constexpr TablePlace kPoints{152, 5};
constexpr TablePlace kLines{155, 4};
constexpr TablePlace kAreasAfterTwoLines{155 + 3 + 2 * 19, 3};
constexpr TablePlace kRefLists{161, 2};
constexpr TablePlace kObjects{164, 1};
constexpr TablePlace kFeatures{167, 0};

TEST(CellWriter, WritesEachTableAfterItsCount) {
    struct Case {
        std::string name;
        TablePlace place;
        u32 count;
        Bytes records;
        std::function<void(CellContents&)> fill;
    };
    const std::vector<Case> cases = {
        {"no point table", kPoints, 0, {}, [](CellContents&) {}},
        {"point table of entry 0 only: no point stored",
         kPoints,
         1,
         {},
         [](CellContents& c) { c.points = Points{}; }},
        {"two points",
         kPoints,
         3,
         {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0},
         [](CellContents& c) {
             c.points = Points{{1, -1}, {0x12345678, 0}};
         }},

        {"line table of entry 0 only", kLines, 1, {}, [](CellContents& c) { c.lines = Lines{}; }},
        {"line of no points: its count only",
         kLines,
         2,
         {0, 0, 0},
         [](CellContents& c) { c.lines = Lines{CellLine{}}; }},
        {"line of 2 points: no index", kLines, 2, Concat({{2, 0, 0}, PointBytes({{1, 2}, {3, 4}})}),
         [](CellContents& c) {
             c.lines = Lines{{Points{{1, 2}, {3, 4}}, std::nullopt}};
         }},
        {"line of 3 points: index in nibbles", kLines, 2,
         Concat({{3, 0, 0}, PointBytes({{5, 1}, {0, 9}, {7, -2}}), {0x12, 0x21}}),
         [](CellContents& c) {
             c.lines = Lines{{Points{{5, 1}, {0, 9}, {7, -2}}, std::nullopt}};
         }},
        {"line of 15 points: 2-byte index", kLines, 2,
         Concat({{15, 0, 0}, PointBytes(Diagonal(15)), {0x00, 0xEE}}),
         [](CellContents& c) {
             c.lines = Lines{{Diagonal(15), std::nullopt}};
         }},
        {"line of 16 points: 4-byte index", kLines, 2,
         Concat({{16, 0, 0}, PointBytes(Diagonal(16)), {0, 0, 15, 15}}),
         [](CellContents& c) {
             c.lines = Lines{{Diagonal(16), std::nullopt}};
         }},
        {"line of 12-byte points",
         kLines,
         2,
         {1, 0, 0x80, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0},
         [](CellContents& c) {
             c.lines = Lines{{{}, std::vector<WidePoint>{{1, 2, 3}}}};
         }},
        {"line of no 12-byte points",
         kLines,
         2,
         {0, 0, 0x80},
         [](CellContents& c) {
             c.lines = Lines{{{}, std::vector<WidePoint>{}}};
         }},

        {"area of 1 line: no index",
         kAreasAfterTwoLines,
         2,
         {1, 0, 0, 0x02, 0x01, 0, 0},
         [](CellContents& c) {
             AddTwoLines(c);
             c.areas = RefTable{{GeoRef(1, kRefLine)}};
         }},
        // Line 2 holds the smallest x and the largest y, line 1 the smallest y and largest x.
        {"area of 2 lines: 2-byte index",
         kAreasAfterTwoLines,
         2,
         {2, 0, 0, 0x02, 0x01, 0, 0, 0x12, 0x02, 0, 0, 0x10, 0x01},
         [](CellContents& c) {
             AddTwoLines(c);
             c.areas = RefTable{{GeoRef(1, kRefLine), GeoRef(2, kRefLine | kRefReversed)}};
         }},
        {"area of no lines",
         kAreasAfterTwoLines,
         2,
         {0, 0, 0},
         [](CellContents& c) {
             AddTwoLines(c);
             c.areas = RefTable(1);
         }},

        {"reference list",
         kRefLists,
         2,
         {2, 0, 0, 0x04, 0x01, 0, 0, 0x02, 0x02, 0, 0},
         [](CellContents& c) {
             c.refLists = RefTable{{GeoRef(1, kRefArea), GeoRef(2, kRefLine)}};
         }},
        {"objects, with the count word's two high bits",
         kObjects,
         2,
         {0x02, 0x01, 0x01, 0xC0, 102, 0, 8, 0x04, 0x03, 0x02, 0x01, 9, 0, 0, 0},
         [](CellContents& c) {
             c.objects = {{0x0102, 3, {{102, kAttrText, 0x01020304}}}, {9, 0, {}}};
         }},
        {"feature table of entry 0 only",
         kFeatures,
         1,
         {},
         [](CellContents& c) { c.features = Features{}; }},
        {"features",
         kFeatures,
         3,
         {0, 0, 0, 0, 0x02, 0x02, 0, 0, 1, 0, 0, 0, 0x08, 0x01, 0, 0},
         [](CellContents& c) {
             c.features = Features{{0, GeoRef(2, kRefLine)}, {1, GeoRef(1, kRefList)}};
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CellContents cell;
        test.fill(cell);
        const u32 bodySize = static_cast<u32>(ComputeBodySize(cell));
        const Bytes file = WriteCell(cell);
        const auto [countOffset, countsAfter] = test.place;
        ASSERT_GE(file.size(), countOffset + 3 + 3 * countsAfter);
        EXPECT_EQ(LoadU24(file.data() + countOffset) ^ bodySize, test.count);
        EXPECT_EQ(Slice(file, countOffset + 3, file.size() - 3 * countsAfter), test.records);
    }
}

TEST(CellWriter, WritesTheCellFile) {
    test::TempDir folder;
    CellContents cell;
    cell.points = Points{{1, 2}};
    const auto path = folder.path() / "cell.bin";
    ASSERT_TRUE(WriteCellFile(path, cell));
    std::ifstream in(path, std::ios::binary);
    const Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, WriteCell(cell));

    EXPECT_FALSE(WriteCellFile(folder.path() / "missing" / "cell.bin", cell));
}

}  // namespace
}  // namespace mv::cellwriter
