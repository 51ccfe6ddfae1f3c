#include "core/window/portrayal/label_box.h"

#include <gtest/gtest.h>

#include "core/window/portrayal/label_box_buffer.h"

namespace mv {
namespace {

TEST(LabelBox, AlignmentsAndAngles) {
    struct Case {
        i32 angle, horizontal, vertical;
        std::array<IntPoint, 4> box;
    };
    // Seven characters of 13 pixels: W = 26, H3 = 15.
    const Case cases[] = {
        {0, 0, 0, {{IntPoint{100, 50}, {152, 65}, {152, 50}, {100, 65}}}},
        {0, 2, 8, {{IntPoint{100, 50}, {48, 35}, {48, 50}, {100, 35}}}},
        {0, 6, 24, {{IntPoint{74, 50}, {126, 39}, {126, 50}, {74, 39}}}},
        {900, 0, 0, {{IntPoint{100, 50}, {115, -2}, {100, -2}, {115, 50}}}},
        {-2705, 0, 0, {{IntPoint{100, 50}, {115, -2}, {100, -2}, {115, 50}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelBox({100, 50}, 7, 13.0, c.angle, c.horizontal, c.vertical), c.box)
            << c.angle << " " << c.horizontal << " " << c.vertical;
    }
}

// An upright box from (left, top) to (right, bottom) as `LabelBox` stores it.
std::array<IntPoint, 4> Upright(i32 left, i32 top, i32 right, i32 bottom) {
    return {IntPoint{left, top}, {right, bottom}, {right, top}, {left, bottom}};
}

TEST(LabelBox, BoxesOverlapByCrossingDiagonalsOrByArea) {
    struct Case {
        const char* what;
        std::array<IntPoint, 4> other;
        bool overlaps;
    };
    const std::array<IntPoint, 4> label = Upright(0, 0, 200, 10);
    // A turned box whose left corner reaches 5 pixels into the label's right end.
    const std::array<IntPoint, 4> corner = {IntPoint{195, 5}, {215, 5}, {205, 15}, {205, -5}};
    const Case cases[] = {
        {"diagonals crossing", Upright(50, 5, 150, 15), true},
        {"stacked, diagonals parallel", Upright(100, 8, 300, 18), true},
        {"a small box inside", Upright(20, 2, 40, 6), true},
        {"a turned corner inside", corner, true},
        {"side by side with a gap", Upright(201, 0, 300, 10), false},
        {"one above the other", Upright(0, 11, 200, 21), false},
        {"touching along a side", Upright(20, 10, 80, 20), false},
        {"a box of no length inside", {{IntPoint{60, 2}, {60, 8}, {60, 2}, {60, 8}}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelBoxesOverlap(label, c.other), c.overlaps) << c.what;
        EXPECT_EQ(LabelBoxesOverlap(c.other, label), c.overlaps) << c.what << ", turned round";
    }
}

TEST(LabelBox, BufferRefusesALabelStackedOnAStoredOne) {
    LabelBoxBuffer buffer;
    ASSERT_TRUE(buffer.Store(Upright(0, 0, 200, 10)));
    EXPECT_FALSE(buffer.Fits(Upright(100, 8, 300, 18)));
    EXPECT_TRUE(buffer.Fits(Upright(100, 11, 300, 21)));
}

TEST(LabelBox, DegreesOfTenths) {
    struct Case {
        i32 tenths, degrees;
    };
    for (const Case& c : {Case{0, 0}, Case{1795, 180}, Case{3594, 359}, Case{3595, 0}, Case{-10, 0},
                          Case{-15, 359}, Case{INT32_MAX, 85}}) {
        EXPECT_EQ(TenthsToDegrees(c.tenths), c.degrees) << c.tenths;
    }
}

}  // namespace
}  // namespace mv
