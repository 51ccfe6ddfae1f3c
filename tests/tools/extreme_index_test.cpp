#include "cellwriter/extreme_index.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace mv::cellwriter {
namespace {

TEST(ExtremeIndex, SizeGrowsWithTheElementCount) {
    struct Case {
        std::size_t count;
        u32 lineSize;
        u32 areaSize;
    };
    // Lines start their index at 3 points, areas at 2 lines.
    const Case cases[] = {
        {0, 0, 0},   {1, 0, 0},   {2, 0, 2},     {3, 2, 2},       {15, 2, 2},         {16, 4, 4},
        {255, 4, 4}, {256, 8, 8}, {65535, 8, 8}, {65536, 16, 16}, {1u << 23, 16, 16},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count);
        EXPECT_EQ(LineExtremeIndexSize(test.count), test.lineSize);
        EXPECT_EQ(AreaExtremeIndexSize(test.count), test.areaSize);
    }
}

constexpr i32 kMin = std::numeric_limits<i32>::min();
constexpr i32 kMax = std::numeric_limits<i32>::max();

TEST(ExtremeIndex, FindsTheExtremePointsOfALineFirstPositionWinningTies) {
    struct Case {
        std::string name;
        CellLine line;
        ExtremePositions expected;
    };
    const std::vector<Case> cases = {
        {"spread", {{{5, 1}, {0, 9}, {7, -2}}, std::nullopt}, {1, 2, 2, 1}},
        {"all equal", {{{4, 4}, {4, 4}, {4, 4}}, std::nullopt}, {0, 0, 0, 0}},
        {"ties", {{{3, 3}, {1, 1}, {1, 1}, {3, 3}}, std::nullopt}, {1, 1, 0, 0}},
        {"signed extremes", {{{-5, 0}, {-6, 0}, {kMin, kMax}}, std::nullopt}, {2, 0, 0, 2}},
        {"no points", {}, {0, 0, 0, 0}},
        // The first two values of a 12-byte point are taken as signed x and y.
        {"wide points",
         {{{100, 100}}, std::vector<WidePoint>{{0xFFFFFFFF, 5, 99}, {1, 0xFFFFFFFE, 0}, {0, 0, 7}}},
         {0, 1, 1, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(LineExtremes(test.line), test.expected);
    }
}

TEST(ExtremeIndex, LineBoxSpansItsPoints) {
    EXPECT_EQ(LineBox(CellLine{}), (IntBox{{0, 0}, {0, 0}}));
    EXPECT_EQ(LineBox(CellLine{{{5, -3}}, std::nullopt}), (IntBox{{5, -3}, {5, -3}}));
    EXPECT_EQ(LineBox(CellLine{{{5, -3}, {-2, 7}, {1, 1}}, std::nullopt}),
              (IntBox{{-2, -3}, {5, 7}}));
}

TEST(ExtremeIndex, FindsTheLinesOfAnAreaWhoseBoxesHoldItsExtremes) {
    const std::vector<CellLine> lines = {
        {{{0, 0}, {10, 10}}, std::nullopt},          // 1: (0, 0) .. (10, 10)
        {{{-5, 20}, {3, 2}}, std::nullopt},          // 2: (-5, 2) .. (3, 20)
        {{{1, 4}, {12, -7}, {2, 2}}, std::nullopt},  // 3: (1, -7) .. (12, 4)
        {{{-5, 20}, {12, -7}}, std::nullopt},        // 4: ties with 2 and 3
    };
    struct Case {
        std::string name;
        std::vector<u32> references;
        ExtremePositions expected;
    };
    const std::vector<Case> cases = {
        {"three lines", {GeoRef(1, 2), GeoRef(2, 2), GeoRef(3, 2)}, {1, 2, 2, 1}},
        {"flags are not part of the index",
         {GeoRef(1, 2 | kRefReversed), GeoRef(2, 2 | kRefFlagged), GeoRef(3, 0xFF)},
         {1, 2, 2, 1}},
        {"ties", {GeoRef(2, 2), GeoRef(3, 2), GeoRef(4, 2)}, {0, 1, 1, 0}},
        {"same line twice", {GeoRef(3, 2), GeoRef(3, 2)}, {0, 0, 0, 0}},
        {"entry 0 and past the table are empty lines",
         {GeoRef(3, 2), GeoRef(0, 2), GeoRef(9, 2)},
         {1, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(AreaExtremes(test.references, lines), test.expected);
    }
}

TEST(ExtremeIndex, PacksThePositionsBySize) {
    struct Case {
        ExtremePositions positions;
        u32 size;
        std::vector<u8> bytes;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 0, {}},
        // Nibbles: min x high and min y low, then max x high and max y low.
        {{1, 2, 14, 0}, 2, {0x12, 0xE0}},
        {{1, 2, 254, 0}, 4, {1, 2, 254, 0}},
        {{0x1234, 1, 0xFFFE, 0}, 8, {0x34, 0x12, 0x01, 0x00, 0xFE, 0xFF, 0x00, 0x00}},
        {{0x10000, 2, 0x123456, 0x7FFFFF},
         16,
         {0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x56, 0x34, 0x12, 0x00, 0xFF, 0xFF, 0x7F,
          0x00}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.size);
        std::vector<u8> out = {0xAA};
        AppendExtremeIndex(out, test.positions, test.size);
        std::vector<u8> expected = {0xAA};
        expected.insert(expected.end(), test.bytes.begin(), test.bytes.end());
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
}  // namespace mv::cellwriter
