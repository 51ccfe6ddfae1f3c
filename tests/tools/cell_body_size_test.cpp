#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"

namespace mv::cellwriter {
namespace {

using Points = std::vector<IntPoint>;
using Lines = std::vector<CellLine>;
using RefTable = std::vector<std::vector<u32>>;
using Features = std::vector<CellFeature>;

CellLine LineOf(std::size_t count) {
    return {std::vector<IntPoint>(count), std::nullopt};
}
CellLine WideLineOf(std::size_t count) {
    return {{}, std::vector<WidePoint>(count)};
}

struct BodySizeCase {
    std::string name;
    std::function<void(CellContents&)> fill;
    u64 size;
};

// Each size is counted by hand from the in-memory record sizes: 7 bytes for each line, area
// and reference-list entry, 8 for each point, object and feature entry, entry 0 included.
TEST(CellBodySize, CountsEveryPoolAndTable) {
    const std::vector<BodySizeCase> cases = {
        {"nothing", [](CellContents&) {}, 0},
        {"pools",
         [](CellContents& c) {
             c.doublePool = {1.0, 2.0};
             AddText(c, u"ab");  // three units with the ending zero
             c.bytePool = {1, 2, 3, 4, 5};
         },
         16 + 6 + 5},
        {"point table of entry 0 only", [](CellContents& c) { c.points = Points{}; }, 8},
        {"two points",
         [](CellContents& c) {
             c.points = Points{{1, 1}, {2, 2}};
         },
         8 * 3},
        {"line table of entry 0 only", [](CellContents& c) { c.lines = Lines{}; }, 7},
        {"line of no points", [](CellContents& c) { c.lines = Lines{LineOf(0)}; }, 14},
        {"line of 2 points: no index", [](CellContents& c) { c.lines = Lines{LineOf(2)}; },
         14 + 16},
        {"line of 3 points: 2-byte index", [](CellContents& c) { c.lines = Lines{LineOf(3)}; },
         14 + 24 + 2},
        {"line of 3 wide points", [](CellContents& c) { c.lines = Lines{WideLineOf(3)}; },
         14 + 36 + 2},
        {"line of 16 points: 4-byte index", [](CellContents& c) { c.lines = Lines{LineOf(16)}; },
         14 + 128 + 4},
        {"lines of 1 and 256 points",
         [](CellContents& c) {
             c.lines = Lines{LineOf(1), LineOf(256)};
         },
         21 + 8 + 2048 + 8},
        {"area of 1 line: no index", [](CellContents& c) { c.areas = RefTable{{GeoRef(1, 2)}}; },
         14 + 4},
        {"area of 2 lines: 2-byte index",
         [](CellContents& c) {
             c.areas = RefTable{{GeoRef(1, 2), GeoRef(2, 2)}};
         },
         14 + 8 + 2},
        {"empty area", [](CellContents& c) { c.areas = RefTable(1); }, 14},
        {"reference list of 3",
         [](CellContents& c) {
             c.refLists = RefTable{{1, 2, 3}};
         },
         14 + 12},
        {"objects with 2 and 0 attributes",
         [](CellContents& c) {
             c.objects = {{1, 0, {{1, 0, 0}, {2, 0, 0}}}, {2, 3, {}}};
         },
         16 + 14},
        {"feature table of entry 0 only", [](CellContents& c) { c.features = Features{}; }, 8},
        {"one feature",
         [](CellContents& c) {
             c.features = Features{{1, GeoRef(1, 1)}};
         },
         16},
    };
    for (const BodySizeCase& test : cases) {
        SCOPED_TRACE(test.name);
        CellContents cell;
        test.fill(cell);
        EXPECT_EQ(ComputeBodySize(cell), test.size);
    }
}

// The sizes add up: a small cell with something in every table.
TEST(CellBodySize, AddsUpAWholeCell) {
    CellContents cell;
    cell.doublePool = {0.5};                                               // 8
    AddText(cell, u"A");                                                   // 4
    cell.bytePool = {7, 7};                                                // 2
    cell.points = Points{{1, 2}};                                          // 16
    cell.lines = Lines{LineOf(3)};                                         // 14 + 26
    cell.areas = RefTable{{GeoRef(1, 2)}, {GeoRef(1, 2), GeoRef(1, 18)}};  // 21 + 4 + 10
    cell.refLists = RefTable{};                                            // 7
    cell.objects = {{5, 0, {{102, kAttrText, 0}}}};                        // 15
    cell.features = Features{{1, GeoRef(1, 4)}};                           // 16
    EXPECT_EQ(ComputeBodySize(cell), 8u + 4 + 2 + 16 + 40 + 35 + 7 + 15 + 16);
}

TEST(CellBodySize, CellsTooBigForTheFormatAreRefused) {
    CellContents cell;
    cell.bytePool.resize((1 << 24) - 1);
    EXPECT_NO_THROW(WriteCell(cell));
    cell.bytePool.push_back(0);
    EXPECT_THROW(WriteCell(cell), std::length_error);

    CellContents crowded;
    crowded.objects = {{1, 0, std::vector<CellAttribute>((1 << 14) - 1)}};
    EXPECT_NO_THROW(WriteCell(crowded));
    crowded.objects[0].attributes.emplace_back();
    EXPECT_THROW(WriteCell(crowded), std::length_error);
    crowded.objects[0].attributes.pop_back();
    crowded.objects[0].countFlags = 4;
    EXPECT_THROW(WriteCell(crowded), std::invalid_argument);
}

}  // namespace
}  // namespace mv::cellwriter
