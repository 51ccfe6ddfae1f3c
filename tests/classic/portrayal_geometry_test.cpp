#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/draw/complex_line.h"
#include "classic/draw/dash_walk.h"
#include "classic/draw/point_symbol.h"
#include "classic/draw/portrayal_attributes.h"
#include "classic/fonts/text_box.h"
#include "core/window/portrayal/label_box.h"

namespace mv::classic {
namespace {

TEST(ClassicPolylineMidpoint, HalfwayAlongAndReadingLeftToRight) {
    struct Case {
        std::string name;
        std::vector<IntPoint> line;
        IntPoint middle;
        i32 direction;
    };
    const std::vector<Case> cases = {
        {"eastward", {{0, 0}, {10, 0}}, {5, 0}, 0},
        {"westward is turned half round", {{10, 0}, {0, 0}}, {5, 0}, 3600},
        {"in the second segment, turned upright", {{0, 0}, {4, 0}, {4, 12}}, {4, 4}, 2700},
        {"one point", {{7, 3}}, {7, 3}, 0},
        {"no length", {{2, 2}, {2, 2}}, {2, 2}, 0},
    };
    for (const Case& c : cases) {
        IntPoint middle;
        EXPECT_EQ(PolylineMidpoint(c.line, middle), c.direction) << c.name;
        EXPECT_EQ(middle, c.middle) << c.name;
    }
}

TEST(ClassicOffsetPolyline, BevelsTheOutsideOfSharpTurnsAndMitresTheInside) {
    struct Case {
        std::string name;
        std::vector<IntPoint> line;
        f64 distance;
        std::vector<IntPoint> expected;
    };
    const std::vector<Case> cases = {
        {"straight, offset to the right (down the screen)",
         {{0, 0}, {10, 0}},
         3.0,
         {{0, 3}, {10, 3}}},
        {"right side, turning left: bevel",
         {{0, 0}, {10, 0}, {10, -10}},
         2.0,
         {{0, 2}, {10, 2}, {12, 0}, {12, -10}}},
        {"right side, turning right: one mitre",
         {{0, 0}, {10, 0}, {10, 10}},
         2.0,
         {{0, 2}, {8, 2}, {8, 10}}},
        {"leading repeated points are passed over",
         {{0, 0}, {0, 0}, {10, 0}},
         3.0,
         {{0, 3}, {10, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<IntPoint> out(2 * c.line.size());
        const u32 count = OffsetScreenPolyline(c.line, c.distance, out);
        out.resize(count);
        EXPECT_EQ(out, c.expected) << c.name;
    }
    std::vector<IntPoint> out(4);
    const std::vector<IntPoint> dot = {{1, 1}, {1, 1}};
    EXPECT_EQ(OffsetScreenPolyline(dot, 2.0, out), 0u);
}

TEST(ClassicDashWalk, DrawsTheDashesAndEndsOnEveryPattern) {
    const auto walk = [](std::vector<IntPoint> line, std::vector<f64> lengths) {
        std::vector<std::pair<DoublePoint, DoublePoint>> pieces;
        WalkDashes(line, lengths, [&](DoublePoint a, DoublePoint b) { pieces.emplace_back(a, b); });
        return pieces;
    };
    const auto pieces = walk({{0, 0}, {20, 0}}, {5, 5});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].first.x, 10.0);
    EXPECT_EQ(pieces[1].second.x, 15.0);
    // A pattern summing to nothing never ends a walk: it is not walked but drawn solid.
    EXPECT_TRUE(walk({{0, 0}, {20, 0}}, {0, 0}).empty());
    EXPECT_FALSE(walk({{0, 0}, {20, 0}}, {-4, 3, 6}).empty());
    EXPECT_FALSE(DashPatternWalks(std::vector<f64>{-3, 0}));
    // A first segment shorter than 0.3 pixels is passed over: the pattern starts on the second.
    const auto late = walk({{0, 0}, {0, 0}, {8, 0}}, {4, 4});
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].first.x, 0.0);
    EXPECT_EQ(late[0].second.x, 4.0);
}

TEST(ClassicDashWalk, DashesLeavingTheBoxAreCutNotBent) {
    DoublePoint from{-3000.0, 0.0};
    DoublePoint to{1000.0, 4000.0};
    ASSERT_TRUE(ClipSegment(from, to, -1000.0, -1000.0, 5000.0, 5000.0));
    EXPECT_DOUBLE_EQ(from.x, -1000.0);
    EXPECT_DOUBLE_EQ(from.y, 2000.0);
    EXPECT_DOUBLE_EQ(to.x, 1000.0);
    DoublePoint a{-3000.0, 0.0};
    DoublePoint b{-2000.0, 10.0};
    EXPECT_FALSE(ClipSegment(a, b, -1000.0, -1000.0, 5000.0, 5000.0));
}

TEST(ClassicPointText, AngleFollowsTheMapOnlyWithItsFlag) {
    struct Case {
        i32 angle;
        i32 rotation;
        bool follows;
        i32 expected;
    };
    const Case cases[] = {
        {1000, 0, true, 2800}, {2000, 0, true, 200},   {1000, 700, false, 1000},
        {0, -100, true, 3500}, {3500, 200, true, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointTextAngle(c.angle, c.rotation, c.follows), c.expected)
            << c.angle << " " << c.rotation;
    }
}

TEST(ClassicTextBox, OverlapCollidesThoughNoDiagonalsCross) {
    // A small box lying over the edge of a long one: its diagonals cross neither of the long
    // box's, yet the two overlap.
    const auto large = ClassicTextBox({0, 0}, 20, 14, 0, 0);
    const auto small = ClassicTextBox({78, 12}, 1, 4, 0, 0);
    EXPECT_TRUE(LabelBoxesOverlap(large, small));
    const auto apart = ClassicTextBox({200, 200}, 3, 14, 0, 0);
    EXPECT_FALSE(LabelBoxesOverlap(large, apart));
    // Left aligned from the anchor, 4/7 of the height a character; top aligned downwards.
    EXPECT_EQ(large[0], (IntPoint{0, 0}));
    EXPECT_EQ(large[2], (IntPoint{160, 0}));
    EXPECT_EQ(large[1], (IntPoint{160, 14}));
}

TEST(ClassicNightColour, DimsLightnessAndSaturation) {
    EXPECT_EQ(ClassicNightColour(0x00FFFFFF, false), 0x00FFFFFFu);
    EXPECT_EQ(ClassicNightColour(0x00FFFFFF, true), 0x00666666u);
}

}  // namespace
}  // namespace mv::classic
