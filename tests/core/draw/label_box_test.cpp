#include "core/draw/label_box.h"

#include <gtest/gtest.h>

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
