#include <gtest/gtest.h>

#include <vector>

#include "core/draw/portrayal/pres1650.h"
#include "core/map/geometry/polyline_midpoint.h"

namespace mv {
namespace {

TEST(LabelPlacement, MiddleOfTheLineReadingLeftToRight) {
    struct Case {
        std::vector<DoublePoint> line;
        DoublePoint at;
        i32 angle;
    };
    for (const Case& c : {
             Case{{{0, 0}, {10, 0}}, {5, 0}, 0},
             Case{{{10, 0}, {0, 0}}, {5, 0}, 3600},
             Case{{{0, 0}, {0, 10}}, {0, 5}, 2700},
             Case{{{0, 10}, {0, 0}}, {0, 5}, -900},
             Case{{{0, 0}, {10, 0}, {10, 30}}, {10, 10}, 2700},
             Case{{{3, 4}}, {3, 4}, 0},
             Case{{{3, 4}, {3, 4}}, {3, 4}, 0},
         }) {
        const std::optional<LabelPlacement> label = GetLabelPlacement(c.line);
        ASSERT_TRUE(label);
        EXPECT_NEAR(label->at.x, c.at.x, 1e-9);
        EXPECT_NEAR(label->at.y, c.at.y, 1e-9);
        EXPECT_EQ(label->angle, c.angle)
            << c.line.size() << " points ending at " << c.line.back().x << "," << c.line.back().y;
    }
    EXPECT_FALSE(GetLabelPlacement({}));
}

TEST(PolylineMidpoint, HalfTheLengthAndItsSegment) {
    struct Case {
        std::vector<DoublePoint> line;
        DoublePoint point;
        DoublePoint segment;
    };
    for (const Case& c : {
             Case{{{0, 0}, {10, 0}}, {5, 0}, {10, 0}},
             Case{{{0, 0}, {10, 0}, {10, 30}}, {10, 10}, {0, 30}},
             Case{{{2, 2}}, {2, 2}, {0, 0}},
             Case{{{2, 2}, {2, 2}}, {2, 2}, {0, 0}},
             Case{{}, {0, 0}, {0, 0}},
         }) {
        const PolylineMiddle middle = PolylineMidpoint(c.line);
        EXPECT_EQ(middle.point, c.point) << c.line.size();
        EXPECT_EQ(middle.segment, c.segment) << c.line.size();
    }
}

}  // namespace
}  // namespace mv
