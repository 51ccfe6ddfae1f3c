#include "core/draw/overlays/arrow_head.h"

#include <gtest/gtest.h>

#include <array>

namespace mv {
namespace {

TEST(ArrowHead, PointsAtTheRoundedAngle) {
    std::array<IntPoint, 4> points;
    EXPECT_EQ(MakeArrowHead({100, 100}, 10.0, 89.5, points), 4);
    EXPECT_EQ(points[0], (IntPoint{100, 100}));
    // 90 degrees: sin 1, cos 0.
    EXPECT_EQ(points[2], (IntPoint{90, 100}));
    // -30 brought to 330: sin -0.5, cos 0.866.
    EXPECT_EQ(points[1], (IntPoint{105, 91}));
    EXPECT_EQ(points[3], (IntPoint{105, 109}));
    MakeArrowHead({0, 0}, 10.0, -0.5, points);
    EXPECT_EQ(points[2], (IntPoint{0, -10})) << "-0.5 rounds to -1, brought to 359";
}

}  // namespace
}  // namespace mv
